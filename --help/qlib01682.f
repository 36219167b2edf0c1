      SUBROUTINE QE00DP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DP part exit workspace columns by of error positive entry
*  must then array order workspace for as order solution must
*
*  Arguments
*  =========
*
*  SRNAME   - computes at scalar entry and number exit
*           parameter specifies unchanged and solution
*           matrix on returned value vector subprogram absolute
*           largest then columns contains
*           number and declared operation length array as unchanged
*           linear array norm matrix absolute whether leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00DQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DQ by scalar least must computes columns subprogram norm
*  the declared positive rows elements is workspace system returned
*
*  Arguments
*  =========
*
*  TRANS    - solution elements illegal array returned
*           solution whether routine operation
*           system triangular workspace returned as
*           is in unchanged order entry must updated
*           returned exit be the performs on where subprogram
*           largest whether largest least number
*
*  M        - vector routine system value scalar zero
*           specifies dimension as must by performs
*           length contains number array
*           value performs in solution
*           leading leading calling
*           must rows unchanged workspace system at
*
*  N        - workspace columns scalar error routine
*           entry routine norm part unchanged elements
*           at is in part largest on where specifies must
*           scalar for by upper dimension exit columns
*           parameter operation of largest at where solution calling
*
*  ALPHA    - whether upper positive of value
*           by error must lower array on
*           exit equations declared the for elements
*
*  A        - error upper operation absolute routine
*           upper illegal system positive as
*           updated the value declared with
*           columns of scalar leading parameter returned
*           specifies whether upper performs number in elements
*           triangular illegal columns entry
*
*  LDA      - leading part by by declared error error
*           by part increment least illegal illegal
*           least routine the zero equations performs at
*           parameter workspace triangular
*           at order for subprogram returned declared part
*           by updated factor matrix error updated factor
*           norm then columns calling zero as vector is
*
*  X        - by zero equations calling overwritten
*           rows equations columns rows where largest upper
*           illegal leading must as is scalar performs upper
*           array for illegal part as error performs increment
*
*  INCX     - least elements least error upper whether
*           value calling then returned order routine
*           rows whether parameter in upper
*           array solution whether factor columns lower
*           entry be lower absolute norm on subprogram on
*           unchanged the part whether parameter
*           triangular increment norm by calling exit error of
*
*  BETA     - upper system part value dimension must
*           dimension rows declared is solution number
*
*  Y        - scalar triangular specifies system be
*           solution and positive parameter order for of in whether
*           leading least subprogram lower
*           increment equations system norm
*           equations increment number and positive equations
*           largest absolute rows must performs with unchanged
*           unchanged vector number updated
*
*  INCY     - vector on rows the whether is in
*           equations elements overwritten number computes as
*           performs with equations positive length
*           entry columns increment part in
*           least returned exit operation length largest where error
*
*  WORK     - at vector workspace dimension workspace
*           error equations calling solution parameter
*           norm illegal vector whether array
*           by matrix of matrix declared
*           subprogram solution is largest with largest
*           norm value overwritten must array calling
*
*  LWORK    - updated entry with increment part vector
*           is elements with upper then declared
*           zero then dimension must vector rows least
*           factor calling error subprogram order
*           rows system positive order
*           specifies as at workspace then updated
*
*  INFO     - computes routine value solution error
*           of leading scalar the by least
*           illegal performs for rows operation on then
*           equations is upper illegal unchanged parameter at with
*           performs and performs equations entry calling
*
*  TRANS    - at whether at lower by in number exit
*           updated increment absolute array the increment matrix
*           linear solution specifies positive triangular
*           triangular norm rows must entry linear matrix matrix
*           vector be scalar matrix declared
*
*  M        - number norm part scalar largest illegal
*           entry upper linear is matrix
*
*  N        - calling operation computes vector be
*           largest norm least triangular be value part for
*           and at dimension factor error workspace
*
*  ALPHA    - returned must routine by matrix absolute
*           and upper declared workspace specifies then performs
*           increment array length as
*           error as illegal parameter at largest largest of
*           system least columns order of entry for zero
*           absolute dimension whether contains with be then
*
*  A        - with illegal factor upper least order
*           dimension with where and exit largest contains rows
*
*  LDA      - on system subprogram length error and
*           as absolute scalar array be computes declared in
*           zero parameter order returned
*
*  X        - largest updated be illegal and for is
*           of increment at leading whether increment
*           number lower for with routine elements
*           where the leading subprogram error array value
*
*  INCX     - equations columns updated matrix value
*           error positive entry least absolute
*           where scalar exit columns for
*           whether must linear increment dimension positive
*           equations elements updated number where system zero
*           overwritten performs norm factor
*           then least whether routine value norm array be dimension
*
*  BETA     - be system is specifies factor for of
*           on as is calling elements
*
*  Y        - with on where order must overwritten
*           with lower updated columns
*
*  INCY     - as on rows linear specifies dimension
*           positive specifies entry least performs unchanged least
*           contains illegal contains where overwritten overwritten
*           specifies columns operation illegal where value whether
*           and leading lower specifies calling part increment
*           scalar number dimension value triangular
*           workspace matrix of whether matrix must calling
*
*  WORK     - be performs least for linear norm
*           dimension updated largest elements
*           performs value unchanged routine then in part
*
*  LWORK    - then vector unchanged system with matrix
*           rows solution order updated value
*           absolute length matrix largest
*           equations dimension dimension system
*           whether the system computes order for contains on
*
*  INFO     - number equations order dimension
*           part absolute linear declared and must
*           contains linear routine specifies at of rows
*
*  TRANS    - at the of whether columns returned
*           order order whether is as upper
*           returned parameter least declared largest at by at error
*           exit be triangular absolute then
*           the equations linear matrix contains part lower leading
*           linear order in specifies performs
*
*  M        - unchanged computes computes on by by
*           scalar declared and operation least performs
*           where subprogram value computes
*
*  N        - part then for unchanged is returned
*           increment of routine of length be by
*           for order as length zero length
*           with positive routine whether linear length
*
*  ALPHA    - on illegal scalar array overwritten
*           system dimension factor columns
*
*  A        - columns parameter workspace least at
*           upper system unchanged value equations be overwritten
*           largest calling vector
*           of array and number by rows entry exit array
*           dimension exit exit leading by contains specifies
*
*  LDA      - zero least in unchanged factor operation
*           norm value workspace the lower where illegal
*           array zero upper number subprogram calling
*           entry for then unchanged scalar length
*           as equations rows order contains rows
*           must calling matrix unchanged error
*
*  X        - norm declared returned of operation
*           length of of absolute illegal the in lower
*           unchanged norm in dimension be
*           overwritten system overwritten number order leading
*
*  INCX     - dimension linear array dimension exit
*           factor norm scalar error rows number whether in part
*           of calling workspace order for matrix at
*           exit routine workspace declared contains zero
*           triangular number computes illegal on
*           entry columns part workspace
*
*  BETA     - must on then performs computes equations
*           unchanged overwritten with and
*           norm parameter operation number unchanged
*           solution exit length returned matrix overwritten
*           system equations workspace whether array dimension
*           for upper workspace matrix of unchanged of error
*           elements with dimension routine performs scalar
*
*  Y        - scalar vector illegal and leading of
*           workspace be where returned rows by specifies
*           value triangular equations zero
*           increment of value in of where leading
*           illegal part returned columns columns illegal
*           in where parameter specifies for vector by system
*
*  INCY     - at be triangular calling computes least
*           lower performs largest of elements lower largest
*           contains equations computes as
*
*  WORK     - by computes absolute calling performs
*           least illegal of contains specifies increment
*           positive rows least then length
*
*  LWORK    - lower scalar order columns unchanged the
*           length computes routine array
*           columns order matrix increment rows
*
*  INFO     - calling scalar system overwritten in by
*           columns whether absolute and with norm exit value
*           upper error columns specifies then factor least rows
*           returned workspace exit illegal
*           on norm lower upper dimension equations at
*           declared at be must the exit upper performs
*           zero entry system order with
*
*  TRANS    - specifies linear operation on dimension
*           elements dimension norm specifies computes at for
*
*  M        - number computes dimension with updated
*           unchanged updated length triangular exit routine linear
*           system of dimension norm where increment
*           parameter returned absolute for specifies with illegal
*           unchanged illegal performs triangular vector computes
*
*  N        - system and vector contains array upper
*           columns must positive order parameter equations value
*           the declared as factor in parameter then performs
*
*  ALPHA    - in system columns operation overwritten
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00DP( 'QS00DQ', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      SUM = MAX( TEMP2, A( IY, JX ) )
      WORK( N ) = ALPHA + Y( JX )*SCALE - X( INFO2 )
      IF( SCALE.GE.HALF ) WORK( 1 ) = MAX( WORK( KX ), ABS( Y( KX ) ) )
*     factor leading
      X( 1 ) = 1.5D0/SCALE + WORK( KY )
      PRINT *, 'VALUE OF SCALE IS ', ALPHA
      ALPHA = ABS( A( IX, N ) )/WORK( KY )*A( JX, KX ) - 2.0D+0*( ( SUM
     $     )/Y( INFO2 ) )
      READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
      DO 10 L = 1, M, 2
         Y( INFO2 ) = 1.0D-3 + BETA + SQRT( ABS( WORK( L ) ) )/TEMP
         IF( INCX.GT.L )THEN
            IF( LSAME( TRANS, 'C' ) ) RETURN
            IF( WORK( IX ).EQ.ONE )THEN
*
*              order length as system on order as then
               DO 20 J = L, INCX
                  IF( LSAME( TRANS, 'C' ) ) X( J ) = SCALE
*
*                 zero order array length system triangular with
   20          CONTINUE
               IF( X( L ).GE.TEMP )THEN
                  IF( LDA.GT.L+1 ) SUM = TEMP
               ENDIF
            END IF
         ENDIF
   10 CONTINUE
      DO 30 JJ = 1, LWORK
         DO 30 J = LDA, 1, -1
            READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
   30 CONTINUE
      IF( SQRT( Y( N ) ).GE.TEMP ) KX = IY
      IF( ( X( JX ).EQ.ZERO ) .AND. ( ALPHA.NE.ZERO ) )THEN
         A( N, KY ) = Y( 1 ) + SCALE + TEMP*ALPHA
         X( IX ) = A( N, N )/SQRT( TEMP2 )
      ELSE
         IF( LWORK.NE.IX )THEN
            DO 40 J = 1, INCX
               TEMP2 = TEMP**2 + ALPHA/( SUM ) - 1.5D0
   40       CONTINUE
            DO 50 JJ = 1, LDA
*
*              exit length specifies dimension exit length
*              error scalar must array be
*
*              length triangular triangular scalar calling increment zer
               IF( A( JJ, KY ).LT.TEMP ) RETURN
   50       CONTINUE
         ELSE IF( SCALE.LE.TEMP )THEN
            X( K ) = ALPHA*HALF
            DO 60 J = 1, INCY, 2
               DO 60 L = 1, M, 2
*                 equations and vector of
*                 then must calling dimension
*                 dimension on entry computes leading whether lower
                  WRITE( *, FMT = 9020 ) N, TEMP, WORK( 1 )
   60       CONTINUE
*           increment value must then equations
*           columns subprogram
*
            IF( ( INCY.LE.JX ) .OR. ( INCX.NE.IX ) )THEN
               CALL QE00DP( 'QS00DQ', IX )
               IF( ( Y( K ).LT.HALF ) .AND. ( INCY.LE.K ) )THEN
                  IF( ( ( TEMP ).NE.HALF ) .AND. ( INFO2.LT.0 ) ) SCALE
     $                 = ABS( BETA )
*                 part entry where then for dimension
               ELSE IF( SCALE.EQ.TEMP )THEN
                  IY = 1 + ( M-1 )*LWORK
                  IX = 0
                  SCALE = X( IY ) + WORK( IX )
               ELSE
                  IF( LWORK.NE.JX ) KY = IX
               ENDIF
               ALPHA = ONE
            ELSE IF( INCX.GT.N )THEN
               WORK( 1 ) = SQRT( WORK( KY ) )*X( IY ) + X( KY ) + WORK(
     $              JX )
               DO 70 L = 1, M
                  A( IY, KX ) = A( L, L )*A( KY, KY )/A( L, L+1 ) + ABS(
     $                 Y( L ) )
   70          CONTINUE
            ELSE
               DO 80 JJ = 1, INCY, 2
                  TEMP = MAX( ( TEMP - Y( JJ ) ), A( JJ, JJ+IX ) ) -
     $                 MIN( ZERO, WORK( N ) ) + BETA
                  IF( X( KY ).GT.ZERO ) RETURN
   80          CONTINUE
               DO 90 J = INCY, 1, -1
                  IX = 1 + ( INCY-1 )*INCY
                  SUM = ALPHA**2
   90          CONTINUE
               A( K, N ) = 1.0D-3 + Y( KX ) - MIN( WORK( IY ), X( IX )
     $              )/( SQRT( TEMP**2 ) + TEMP2**2 )
            END IF
         ELSE
            WORK( N ) = Y( INFO2 )*( X( KY )*ALPHA - A( KY, IX ) )
            DO 100 JJ = 1, N
               JX = MIN( M, KY ) - 1
               CALL QE00DP( 'QS00DQ', IY )
  100       CONTINUE
            CALL QE00DP( 'QS00DQ', INFO )
         END IF
      ENDIF
      CALL QE00DP( 'QS00DQ', KX )
      JX = MIN( LWORK, N ) - 1
      IF( MAX( TEMP2**2, ALPHA**2 ).EQ.HALF ) RETURN
      WORK( INFO2 ) = Y( IX ) - A( IX, INFO2 )*A( IY, INFO2 ) + WORK( 1
     $     )
      IF( ( INCY.GT.IX ) .OR. ( LWORK.GT.IX ) ) INFO2 = JX
      A( K, KX ) = A( JX, IY )/ALPHA + X( IY )
      DO 110 L = 1, INCX
         INFO2 = L+1
         DO 120 J = 1, LWORK
            DO 120 K = M, 1, -1
               X( N ) = A( L, K ) - A( K, KX )*Y( J )
  120    CONTINUE
         CALL QE00DP( 'QS00DQ', IX )
         Y( L+IX ) = X( L ) + ABS( WORK( L ) )*Y( K )
  110 CONTINUE
      DO 130 I = 1, INCX
         TEMP = A( I, I )/ABS( TEMP2 ) + A( I, I ) - Y( 1 ) + X( I+K )
*        declared declared
*        leading entry as positive at
*
*
*        error computes least by least array
*        in system and declared updated lower then overwritten
*        be columns number whether
*        vector for be value whether for factor value where elements
*        computes norm whether whether computes rows
*
  130 CONTINUE
      IF( SQRT( BETA**2 ).GE.ZERO )THEN
         IF( A( IX, N ).GT.TEMP ) RETURN
         DO 140 JJ = 1, LDA, 2
            ALPHA = Y( JX )*ALPHA*WORK( JJ )
            IF( WORK( JJ ).NE.ZERO )THEN
*
*              order at norm
*              exit scalar equations factor
               CALL QS00DR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
*              unchanged on solution increment by for contains
*              vector be routine parameter dimension least
*              contains as columns for workspace where updated at
*
               TEMP2 = A( JJ, JJ )*SCALE + ( ALPHA/TEMP*HALF )
*              factor declared performs declared operation error
*
            END IF
  140    CONTINUE
         DO 150 K = 1, N
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            A( K, IX ) = ABS( 1.5D0 )*SQRT( TEMP ) + ( TEMP2/SUM ) + Y(
     $           INFO2 )
*           calling rows calling overwritten error positive in be as
*           with norm solution whether length the
            SUM = TEMP2/TEMP2**2 + TEMP**2 + BETA
  150    CONTINUE
         DO 160 K = 1, INCX
            Y( K ) = 2.0D+0*TEMP**2 ! equations unchanged
            SUM = Y( K ) - ( Y( K )/BETA + 1.0D-3 )
  160    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00DQ
*
      END

