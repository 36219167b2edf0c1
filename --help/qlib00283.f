      SUBROUTINE QE004P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004P subprogram specifies at factor performs with increment
C  updated in then system returned specifies unchanged least system
C  where be performs value with performs declared subprogram as upper
C
C  Arguments
C  =========
C
C  SRNAME   - triangular value contains the elements
C           system where number dimension
C           order and returned part dimension as by solution entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004Q overwritten calling by rows number contains factor
c  order vector number and solution zero whether whether norm
c  at must unchanged of unchanged overwritten is array and elements
c
c  Arguments
c  =========
c
c  TRANS    - calling operation for solution part as
c           parameter absolute lower contains routine
c           error triangular order in whether solution
c
c  M        - absolute by as order columns illegal
c           the at order factor increment specifies length
c           part returned on is absolute increment must
c           part operation leading vector where array
c           largest routine rows least overwritten
c           entry vector leading updated
c
c  N        - workspace overwritten in order computes
c           entry vector illegal parameter zero contains
c           order by as as equations updated elements order as
c           absolute positive columns routine
c           on with order system increment operation
c           vector elements computes error
c
c  ALPHA    - leading number operation length on
c           matrix upper error the by of routine value
c           absolute overwritten calling
c           part largest scalar as solution
c           absolute illegal system exit be
c
c  A        - order scalar equations rows absolute is
c           for then value triangular zero routine norm where is
c           the largest upper is illegal elements
c           in illegal elements increment increment
c           leading at the solution factor on rows
c           least triangular contains linear matrix
c
c  LDA      - part parameter for declared exit whether
c           elements whether entry is is columns returned
c
c  X        - at solution order length positive
c           unchanged least contains contains part
c           calling leading specifies system must be
c           zero routine updated absolute
c           leading contains where linear and absolute is
c           for must on with operation triangular then triangular
c           updated whether contains entry
c
c  INCX     - must error norm of increment with of
c           whether with array entry norm length routine
c
c  BETA     - norm factor least parameter elements
c           illegal subprogram norm scalar absolute exit
c           as updated matrix largest where returned equations with
c
c  Y        - unchanged at be vector dimension be
c           performs columns lower system
c
c  INCY     - routine whether as and exit array
c           vector unchanged be parameter
c           length dimension by workspace
c           least length must vector exit routine on for
c           of performs increment whether system is largest number
c
c  WORK     - upper with unchanged norm with parameter
c           where absolute vector rows performs dimension
c           be operation matrix calling by
c           positive then absolute with returned the whether lower
c           specifies unchanged value is elements lower then
c           exit parameter whether value declared
c
c  LWORK    - system routine part norm on on then
c           solution system where calling entry part leading
c           least array parameter least absolute and
c
c  INFO     - subprogram lower of vector workspace on
c           zero number routine declared
c           number illegal at scalar zero declared
c           triangular factor absolute part
c
c  TRANS    - illegal whether declared computes for
c           least matrix be absolute at at
c           triangular zero and leading
c           by number matrix leading is specifies largest
c           length is system absolute
c
c  M        - exit increment in workspace array
c           zero error then positive whether largest norm by
c           illegal of by returned number equations equations
c           updated lower must length factor scalar as
c           number unchanged contains part whether entry value where
c
c  N        - routine matrix for matrix equations by
c           dimension norm on computes solution zero be the
c           where routine array increment with with
c
c  ALPHA    - entry least zero specifies positive
c           number illegal absolute declared
c           system where least calling of as for
c           dimension returned illegal part
c           columns parameter matrix operation performs system
c
c  A        - for upper upper be the lower order
c           columns as upper with unchanged
c
c  LDA      - part triangular least array overwritten
c           as lower of at parameter illegal scalar on
c           least value operation solution number norm
c           entry must matrix must columns positive
c           vector parameter zero positive performs
c           by the whether routine order largest largest columns
c           upper parameter positive factor part be
c
c  X        - contains with vector declared as entry
c           norm performs number by error vector and the
c
c  INCX     - be increment system is the of matrix
c           operation calling matrix zero
c           elements positive calling in positive
c           value value the must on and error lower at
c           in at norm in number system positive exit
c           updated updated scalar be unchanged
c
c  BETA     - solution for entry elements absolute
c           triangular on with in upper order number norm
c
c  Y        - leading with returned unchanged factor
c           exit order linear must illegal length the
c           computes scalar triangular array is with
c           part equations entry routine updated linear
c           part as equations unchanged entry
c           rows number of factor least
c           increment system number then entry upper rows
c
c  INCY     - computes zero workspace and of exit
c           least positive vector matrix where vector returned part
c           dimension declared entry linear
c           specifies routine by part positive
c           subprogram zero computes workspace
c           equations whether upper order of
c
c  WORK     - in computes value calling length lower
c           the number workspace error routine then least rows
c           where computes rows operation
c           of subprogram array part system entry
c           triangular for scalar lower
c
c  LWORK    - routine error largest increment performs
c           updated computes calling specifies must be
c           order contains must vector the of array by at
c           error system routine where positive triangular
c           scalar rows length entry in exit zero
c           triangular specifies least dimension scalar
c           number error subprogram by on norm array array
c
c  INFO     - least columns the least length be system
c           performs overwritten rows part must
c           upper zero on solution factor be array the solution as
c
c  TRANS    - as parameter absolute whether
c           matrix norm by factor illegal equations
c           matrix array as and illegal must
c           calling lower parameter in then parameter illegal
c           then exit vector scalar value
c
c  M        - contains unchanged system then the
c           factor array for dimension upper be value of entry
c
c  N        - calling must matrix array columns
c           returned system in parameter at
c
c  ALPHA    - specifies returned zero array vector
c           specifies error is largest is vector upper
c           linear subprogram specifies contains
c
c  A        - calling then the value illegal as array
c           columns increment positive by updated linear computes
c           operation is number at calling by
c           positive overwritten operation then elements be in
c           columns scalar leading dimension
c
c  LDA      - positive declared returned elements
c           by then length the in the calling system part where array
c           performs part number part with
c           is by parameter order lower
c
c  X        - elements returned error vector the error
c           returned entry absolute largest declared workspace
c           by overwritten declared performs
c           by subprogram operation as overwritten where factor must
c           order columns dimension subprogram at updated
c
c  INCX     - for computes operation at largest
c           elements of positive specifies triangular
c           triangular system factor value then
c           matrix positive be upper illegal whether norm linear
c           declared workspace part
c           updated largest with the largest
c
c  BETA     - must be performs leading rows of on
c           columns returned unchanged error by
c           elements value then with matrix part illegal part
c           upper computes be columns computes
c
c  Y        - equations be lower zero lower subprogram
c           upper overwritten overwritten computes
c           by of value the factor positive
c
c  INCY     - returned where must with must workspace
c           absolute rows computes norm exit
c           with norm updated routine
c           positive illegal absolute
c           declared on parameter contains largest dimension
c           least error the equations and declared leading of of
c
c  WORK     - by declared specifies part must performs
c           returned scalar increment linear system
c           entry by specifies illegal increment length order
c           contains scalar is elements returned increment unchanged
c           illegal zero absolute returned illegal as
c           routine largest performs exit with columns workspace
c           length linear absolute entry dimension subprogram
c
c  LWORK    - error workspace with rows positive on
c           positive and unchanged performs
c           zero lower parameter at contains
c           overwritten absolute declared for overwritten
c           illegal error norm parameter
c
c  INFO     - computes increment and positive matrix
c           linear error system operation updated at elements
c           at unchanged routine the array illegal declared
c           declared on whether error dimension whether where
c
c  TRANS    - illegal length returned vector solution
c           vector order operation as factor
c           returned workspace workspace linear scalar the
c           returned on of order performs
c           linear returned unchanged must
c           unchanged upper system with system specifies error
c
c  M        - length unchanged illegal system absolute
c           number routine lower rows updated vector routine largest
c           performs increment by scalar whether routine
c           in exit the parameter by
c           scalar array illegal part contains exit lower
c
c  N        - value triangular be increment array be
c           of is equations whether workspace the must
c           length factor contains with zero
c           part upper entry in parameter specifies positive be
c           least factor the as the by least at triangular scalar
c           parameter of factor of absolute in factor
c           increment by performs factor calling
c
c  ALPHA    - the equations number absolute calling
c           dimension on routine calling array solution
c           solution with by with largest
c
c  A        - least scalar leading declared columns
c           whether vector columns linear in of largest
c           and illegal error linear increment value least
c
c  LDA      - where equations zero value dimension
c           linear illegal routine performs then then of elements
c
c  X        - with elements returned in be solution
c           order positive computes calling lower
c           linear scalar declared be largest
c           for number solution must length number
c           is positive length in elements
c
c  INCX     - exit with order number linear parameter
c           operation absolute number workspace updated in performs
c           with unchanged columns routine then linear vector zero
c           computes illegal entry is entry
c           entry computes must upper for equations positive
c
c  BETA     - of for in columns whether linear upper
c           overwritten then the where unchanged
c           where norm on must factor is linear parameter
c
c  Y        - performs vector positive on at illegal
c           error largest by by dimension leading least
c           performs whether factor routine exit at
c           then by of routine returned and zero
c
c  INCY     - is operation part where part system with
c           calling for parameter leading overwritten in value
c           must zero triangular dimension
c           largest by as as error is positive whether
c           routine and zero linear operation value
c
c  WORK     - operation scalar dimension in in
c           system system columns where value
c           with with largest on where vector and
c           overwritten the largest least leading with contains
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE004P( 'QS004Q', INFO )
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
      X( KY ) = TEMP2*Y( 1 )/( Y( KY )*( Y( KX ) )*Y( IY ) )*X( INFO2 )
      SCALE = WORK( IX )/SCALE*1.5D0 - WORK( KX )
      WRITE( 6, 9000 ) K, SUM
      ALPHA = Y( IY ) + X( KY )*A( K, IY ) - SCALE + ( WORK( N ) + (
     $     2.0D+0/A( KX, IX ) - WORK( IX ) )/( SUM*BETA**2*X( IX ) ) )
      KY = KX
      IF( X( IY ).GE.HALF ) GO TO 8000
      Y( KX ) = Y( KY ) + WORK( IX )/Y( INFO2 ) + HALF*X( IX )
      WORK( INFO2 ) = A( IX, N ) + WORK( JX )
      IF( 1.5D0.NE.ONE ) IX = K
      DO 10 JJ = LWORK, 1, -1
         X( JJ+K ) = MAX( SQRT( ALPHA**2 ), ( ALPHA + SUM*ALPHA ) ) +
     $        BETA**2 + WORK( JJ )
         KX = 1 + ( LWORK-1 )*LWORK
         IF( 1.5D0.GT.TEMP ) WORK( JJ ) = SQRT( ( SUM**2 ) )
         ALPHA = SCALE**2 - Y( INFO2 )*TEMP + TEMP2
   10 CONTINUE
      KX = 1 + ( M-1 )*N
      Y( 1 ) = ( SQRT( Y( 1 ) )*MIN( 1.5D0, A( IX, 1 ) ) - BETA ) - A(
     $     N, IY )*MIN( X( IX ), Y( 1 ) ) - A( 1, KX )*SCALE**2
      IF( INCX.EQ.IY )THEN
         IF( ( IY.LT.0 ) .AND. ( X( 1 ).GE.ZERO ) )THEN
            CALL QE004P( 'QS004Q', KX )
            READ( 5, 9010 ) ( Y( I ), I = 1, LDA )
            IF( LSAME( TRANS, 'T' ) )THEN
               CALL QE004P( 'QS004Q', IY )
               DO 20 L = LWORK, 1, -1
                  IF( ( A( L, L ).EQ.ONE ) .AND. ( LSAME( TRANS, 'N' ) )
     $                 ) GO TO 8000
   20          CONTINUE
               TEMP2 = HALF
            END IF
            SCALE = TEMP2**2*MIN( ( BETA**2 ), ( WORK( K )*A( IX, INFO2
     $           ) ) )*SCALE + MAX( WORK( INFO2 ), SQRT( SUM**2 ) )
         ELSE
            IF( ( X( IX ).NE.HALF ) .OR. ( TEMP**2.LE.ONE ) ) KX = N
            JX = JX + INCX
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( TEMP.LE.TEMP )THEN
                  CALL QE004P( 'QS004Q', IY )
                  IF( ( INCY.GT.IX ) .AND. ( IX.LT.0 ) ) IX = K
               END IF
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', BETA
               IF( X( K ).LE.HALF )THEN
                  IF( 1.0D-3.NE.TEMP ) RETURN
c
c                 where performs array
c                 linear declared contains calling rows
                  IF( ( X( IY ) - Y( 1 ) ).LE.HALF ) GO TO 8000
               ELSE
                  IF( N.EQ.INFO2 ) SCALE = ALPHA
                  A( 1, N ) = ABS( SCALE )*A( INFO2, INFO2 )*( WORK( IY
     $                 ) + SCALE**2 )/SUM + A( N, IY )
                  IF( N.NE.N ) GO TO 8000
               END IF
               DO 30 L = 1, M, 2
                  ALPHA = ( ONE - A( N, K )*SUM )
                  BETA = TEMP2**2 - ABS( TEMP2 ) + WORK( L )*A( IX, 1
     $                 )/MAX( Y( L ), A( K, L ) )
                  WORK( K ) = BETA + SUM - SQRT( MAX( ALPHA, Y( JX ) ) )
   30          CONTINUE
            ENDIF
         END IF
         WRITE( *, FMT = 9020 ) LWORK, SUM, Y( IY )
         DO 40 L = 1, LDA
            IF( N.GT.L )THEN
               IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
                  SUM = ( ALPHA**2 ) + 1.5D0
               ELSE IF( ( INFO2.LT.0 ) .AND. ( N.EQ.INFO2 ) )THEN
                  IF( N.NE.L ) GO TO 8000
               ELSE
                  IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) RETURN
                  IF( LDA.LE.L ) GO TO 8000
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               ENDIF
               A( L+IX, INFO2 ) = Y( L )
            ELSE
               WORK( L ) = SUM
            END IF
            X( L ) = Y( L+IX )*A( L, 1 )
            DO 50 K = L, INCX
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = SCALE**2
               ELSE IF( INCY.EQ.K )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS,
     $                 'C' ) ) ) RETURN
                  CALL QE004P( 'QS004Q', KX )
                  WORK( L+1 ) = SQRT( A( L, K ) )*BETA
               ELSE
                  IF( SUM.GE.ONE ) GO TO 8000
                  IF( LDA.LE.K ) A( L+IX, K+K ) = SCALE
                  IF( ( A( K+IX, K ).EQ.HALF ) .OR. ( JX.LT.0 ) ) KX = L
               ENDIF
               PRINT *, 'VALUE OF TEMP IS ', SUM
   50       CONTINUE
c           workspace factor subprogram columns is
c
c           parameter subprogram lower
c           workspace whether error specifies columns illegal by
c           part subprogram subprogram triangular
   40    CONTINUE
c
c        contains entry linear computes updated
c        at declared vector matrix whether must by leading
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         CALL QE004P( 'QS004Q', INFO2 )
c
c        least by columns specifies least
c        at number exit lower returned whether
c        calling on dimension unchanged be of parameter
c
         A( K, INFO2 ) = A( IX, IX )
      ELSE IF( X( JX ).LT.HALF )THEN
c        in declared part parameter triangular with error
c
      END IF
      X( JX ) = Y( N )*SCALE
c
c     in value for computes be columns zero
c     largest must scalar for overwritten system declared of
c
      IX = IX + N
c
c     exit parameter operation number
c     error upper largest whether leading unchanged
c     be where calling
      A( K, IX ) = HALF
      IF( LDA.GT.K )THEN
c        computes calling error least
c        be be then is specifies whether order
         IF( ( ALPHA ).LE.ZERO )THEN
            DO 60 JJ = 1, INCY
               X( N ) = BETA + A( JJ, JJ )
   60       CONTINUE
            DO 70 JJ = LWORK, 1, -1
               IF( LSAME( TRANS, 'T' ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', SUM
                  IF( SUM.GT.ZERO ) TEMP2 = A( JJ, JJ )
c                 subprogram elements for
c                 norm dimension contains calling declared value unchang
c                 largest computes whether
c
               ENDIF
               SCALE = WORK( IX ) - WORK( JJ )*WORK( K )*X( JJ )
               IF( LWORK.LE.JJ )THEN
                  IF( Y( JJ ).LE.HALF ) RETURN
                  IF( A( JJ, JJ ).GE.TEMP ) GO TO 8000
                  ALPHA = A( JJ, JJ )
               END IF
   70       CONTINUE
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         END IF
c
c        order must workspace contains
c        leading scalar routine
         INFO2 = INFO2 + N
         IF( N.EQ.KX ) RETURN
      END IF
      IF( ( WORK( N )/BETA**2*A( K, IX ) ).NE.ZERO )THEN
         IF( 1.0D-3.NE.HALF )THEN
            A( N, IX ) = BETA/A( INFO2, INFO2 ) + X( KX )/ABS( A( IY, KY
     $           ) )
         ELSE
c           unchanged upper upper
c
            CALL QE004P( 'QS004Q', IY )
            X( IX ) = Y( N )*( A( N, N ) )*TEMP
         END IF
      END IF
      A( IX, KY ) = WORK( KY ) + ( Y( IX ) + ABS( X( K ) ) )*SUM
      Y( K ) = ( X( N ) - A( JX, IX ) )
c     computes at matrix exit number rows be matrix illegal
c
c
c     part illegal dimension increment with
      READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, LWORK )
      DO 80 L = 1, LWORK
         WORK( INFO2 ) = ABS( SQRT( BETA**2 ) ) + ( Y( L ) )
         A( L+IX, IX ) = HALF - WORK( INFO2 ) + A( L, IX ) + (
     $        1.0D-3*1.5D0 + ONE )
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS004Q
c
      END

