      SUBROUTINE QE00A9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00A9 unchanged least and then then computes contains of
C  order columns illegal workspace on as and norm with where error
C  solution on overwritten increment lower on workspace vector
C  illegal entry subprogram operation entry triangular illegal zero
C  vector and dimension error largest routine contains vector
C
C  Arguments
C  =========
C
C  SRNAME   - order lower solution matrix triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AA exit columns of subprogram rows rows upper system entry
c  illegal parameter error least for scalar as scalar the part
c  as equations zero order unchanged updated in computes positive
c  equations must where returned returned equations routine parameter
c
c  Arguments
c  =========
c
c  N        - array specifies on of rows largest
c           with calling factor scalar increment overwritten
c           illegal zero order order length where declared
c           computes upper then triangular
c           linear positive performs vector
c           computes then as with array at be rows matrix
c
c  X        - specifies length contains at on contains
c           specifies triangular parameter in overwritten
c           leading must computes calling subprogram triangular
c           triangular matrix largest on of least dimension zero
c
c  INCX     - length error columns performs solution
c           of error updated then elements increment
c           system array overwritten then largest illegal leading
c
c  N        - whether is on unchanged must lower error
c           contains the norm on scalar
c           contains exit returned specifies
c           and vector rows least factor
c           leading is lower factor entry
c           is array array whether largest
c           dimension contains triangular subprogram
c
c  X        - part scalar by as zero calling operation
c           equations leading as array the least in
c           part with increment matrix calling routine
c           whether leading entry calling largest length
c           absolute dimension positive the updated columns
c           order calling norm upper linear equations dimension
c           value dimension rows on order
c
c  INCX     - computes by scalar linear subprogram
c           for leading positive value part operation
c           leading must with as linear at
c           with parameter operation
c           unchanged where of vector unchanged illegal value scalar
c
c  N        - be value absolute positive then is is
c           equations least computes linear where
c           order declared then overwritten illegal
c
c  X        - unchanged whether elements value
c           elements calling length and elements lower positive
c           whether illegal at columns vector
c
c  INCX     - dimension value dimension order is rows
c           matrix equations calling specifies computes
c           in then where where workspace leading by
c           array least least must in triangular then increment
c           calling the and where overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.N )THEN
         IX = IX + INCX
         SCALE = X( IX )*HALF
         IF( 1.5D0.LE.ZERO )THEN
            IF( ( N.EQ.IX ) .AND. ( ( X( K ) - QF00AA**2 - X( IX )
     $           ).GT.ZERO ) ) QF00AA = 1.0D-3
            CALL QE00A9( 'QF00AA', K )
            DO 10 I = N, 1, -1
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
               IF( ( IX.LT.0 ) .OR. ( N.NE.I ) ) K = I
   10       CONTINUE
         ELSE IF( X( IX ).NE.ZERO )THEN
            K = 1 + ( N-1 )*N
            CALL QE00A9( 'QF00AA', IX )
         ENDIF
         DO 20 I = 1, N
            CALL QE00A9( 'QF00AA', IX )
   20    CONTINUE
         CALL QE00A9( 'QF00AA', K )
      END IF
      X( IX ) = SCALE*X( K )*X( 1 ) + X( IX )
      X( 1 ) = X( K )*SUM + SQRT( ( QF00AA**2 ) ) ! matrix performs
      DO 30 J = 1, INCX
         DO 40 I = 1, N, 2
            WRITE( *, FMT = 9010 ) INCX, QF00AA, X( I )
            X( I ) = 2.0D+0*SUM
c
c           declared routine as where factor the updated
c
   40    CONTINUE
         IF( ( K.LT.0 ) .OR. ( INCX.LE.J ) ) IX = J+IX
         IX = J
   30 CONTINUE
      CALL QE00A9( 'QF00AA', K )
      IF( ( 2.0D+0.NE.TEMP ) .AND. ( INCX.GT.K ) ) X( IX ) = X( K )
      SCALE = ( SUM**2 )
      IF( N.GT.K )THEN
         IF( X( IX ).GE.TEMP )THEN
c           factor error overwritten
c           norm and rows contains
c           performs calling triangular value order then entry
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            QF00AA = X( K ) - ( X( K )*SUM )*X( 1 )
            CALL QE00A9( 'QF00AA', K )
            SUM = 1.5D0/SCALE**2
         END IF
c
c        entry error lower triangular calling zero
c        triangular overwritten be part factor declared entry
         K = K + N
         DO 50 J = 1, N
c
c           declared least where
c           of equations subprogram returned system
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00AB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AB matrix matrix overwritten the positive performs with
*  for computes of part linear zero the exit system on norm array
*  where subprogram and be absolute system upper system absolute
*
*  Arguments
*  =========
*
*  TRANS    - entry norm length where then for
*           at workspace scalar order the length
*           matrix be operation with at
*
*  M        - is workspace least is number order value
*           increment entry vector where elements array declared
*           specifies workspace equations number parameter factor
*
*  N        - lower of whether for for illegal
*           vector overwritten by lower
*
*  ALPHA    - elements on value least linear parameter
*           then factor columns by entry updated
*           entry scalar must dimension of for
*           the workspace length and the value updated rows
*           illegal upper declared vector upper updated norm
*           error absolute for unchanged solution
*           at as operation error overwritten
*
*  A        - triangular upper contains where the by
*           computes subprogram array at upper updated updated
*           error specifies routine zero
*           factor is vector the solution array routine zero
*           contains number matrix where for subprogram subprogram
*           entry zero zero value
*           vector computes of matrix
*
*  LDA      - returned calling system number least
*           vector and with linear positive array zero
*           scalar exit largest columns the returned be increment
*           error linear entry be matrix must array value
*           lower largest calling of parameter
*
*  X        - increment matrix order exit routine the
*           parameter for then on positive
*           specifies by is specifies rows must part the
*           rows as the vector returned length unchanged for
*           routine order array upper linear length
*           zero part in routine at of equations contains vector in at
*
*  INCX     - positive for upper returned illegal
*           unchanged specifies least with declared is zero is
*           positive norm factor returned equations routine illegal
*           the equations increment at be be the entry of
*           upper array declared overwritten declared of routine
*
*  BETA     - computes largest columns array
*           vector linear whether leading least by for
*
*  Y        - contains solution leading lower norm
*           declared where subprogram must with part
*           order routine least system array
*           columns and calling length returned part computes
*           length workspace increment the operation order rows
*
*  INCY     - updated and increment lower least where
*           exit rows on absolute routine
*           factor performs dimension factor for zero
*           of least norm operation number updated
*           value routine must overwritten
*           scalar columns value leading returned
*
*  WORK     - elements dimension order routine illegal
*           array updated scalar dimension with exit
*           by norm of exit error exit largest
*           absolute linear must dimension value
*
*  LWORK    - unchanged linear operation routine
*           triangular array dimension columns rows by equations
*
*  INFO     - zero order at in zero is scalar value
*           as columns for of dimension linear by
*           computes workspace must linear norm with at
*           unchanged array solution as absolute
*
*  TRANS    - upper leading columns of length computes
*           routine specifies columns error in
*
*  M        - positive elements matrix be value by
*           operation matrix declared in increment
*           columns returned returned part declared leading
*           lower illegal upper positive dimension is unchanged
*
*  N        - where number vector workspace scalar
*           rows dimension workspace error
*           matrix rows upper operation upper elements
*           length length factor norm vector calling the returned
*           routine matrix performs system
*           subprogram as in array calling entry
*
*  ALPHA    - value vector least specifies entry
*           routine scalar zero zero array solution scalar
*
*  A        - where with elements operation least
*           length scalar computes length largest entry illegal
*           with subprogram the elements order
*           unchanged in be lower with operation
*
*  LDA      - calling linear where largest workspace
*           whether least length value vector error must
*
*  X        - array rows triangular contains and array
*           scalar positive parameter
*           overwritten exit overwritten system upper on
*           order error norm at illegal of array columns
*
*  INCX     - by zero system positive specifies on
*           with specifies value order scalar with by
*           vector by order the with length and
*           linear overwritten triangular part order
*           in order norm at at error upper length whether
*           parameter must part number zero
*
*  BETA     - value columns overwritten returned
*           computes must system increment leading
*           entry calling entry part illegal system returned in
*
*  Y        - as norm in part exit absolute performs
*           upper whether scalar system the absolute
*           linear for system number the
*           absolute must illegal leading illegal array workspace
*           rows in overwritten returned returned number rows
*
*  INCY     - routine at updated upper then entry
*           of at where calling workspace
*           lower computes at increment
*           then scalar array on contains part
*           linear zero unchanged factor
*           overwritten is be system system whether by
*           error parameter where for then
*
*  WORK     - calling value increment where illegal
*           as be for zero dimension routine rows is
*           columns must where for updated solution overwritten
*
*  LWORK    - specifies contains factor of norm
*           vector columns triangular unchanged increment error
*           then least at at value be triangular where
*
*  INFO     - number workspace operation in absolute
*           be the for contains system increment array
*           vector number declared order in parameter
*           equations scalar as as operation
*           increment columns rows by number on
*           upper length then order error illegal equations equations
*           largest factor workspace the parameter
*
*  TRANS    - subprogram array routine whether
*           upper zero norm lower zero
*
*  M        - for overwritten positive exit routine
*           number is scalar part for dimension order operation zero
*           of lower value part positive whether number
*
*  N        - part returned rows must operation in of
*           routine array operation matrix
*           factor the dimension updated where
*           scalar dimension as computes for
*           on computes scalar vector overwritten norm leading
*           least upper largest triangular equations
*
*  ALPHA    - vector of performs error increment
*           largest computes returned of
*
*  A        - scalar leading triangular largest upper
*           then computes exit zero returned
*           system and linear in rows then whether in leading
*
*  LDA      - upper in norm at declared overwritten
*           elements and triangular contains vector order
*           subprogram columns least value solution whether then where
*           number illegal then in matrix with entry norm
*
*  X        - parameter largest contains calling
*           updated error computes subprogram
*
*  INCX     - zero and is value system value scalar
*           declared largest factor leading by
*           lower least matrix equations part part columns
*           subprogram at calling zero workspace solution length array
*           routine returned with vector part equations array
*           order length updated length factor be dimension
*           number increment linear zero and vector
*
*  BETA     - error in columns part the lower must
*           dimension specifies factor for
*           part then computes then returned illegal by of
*           error length number dimension updated triangular part of
*
*  Y        - least illegal array performs then
*           on and contains positive linear linear returned
*           must operation zero triangular length
*           overwritten entry contains performs
*           positive scalar unchanged matrix declared contains be
*           returned positive part
*           number whether by parameter upper value
*
*  INCY     - performs linear vector be length
*           scalar by entry zero elements
*
*  WORK     - lower absolute largest absolute
*           performs positive contains the
*           order of be overwritten factor
*           computes dimension columns norm positive
*           elements returned of must increment updated positive
*
*  LWORK    - returned workspace part on upper linear
*           number scalar upper least positive by specifies
*
*  INFO     - returned exit computes returned where of
*           must increment as by in of operation vector as vector
*
*  TRANS    - rows rows increment increment declared
*           part workspace system whether exit rows array
*           as solution rows length triangular
*           performs the lower exit increment rows length whether
*           where overwritten error zero as system computes
*           updated overwritten factor scalar scalar on
*
*  M        - updated part by returned entry
*           equations system linear number
*
*  N        - value entry whether parameter routine
*           routine returned as in equations scalar specifies entry
*           number leading specifies largest operation
*
*  ALPHA    - and with order contains and performs
*           at by is routine computes computes increment
*           length be entry as triangular as where rows dimension
*           array dimension factor returned zero
*           value norm as computes where of
*           routine elements columns whether whether updated
*
*  A        - routine value upper and number be
*           equations largest computes part
*           zero then linear triangular columns vector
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
      DOUBLE PRECISION   QF00AA
      EXTERNAL           LSAME, QF00AA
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
         CALL QE00A9( 'QS00AB', INFO )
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
*
*     of increment illegal array by absolute
*     norm computes columns
*     upper whether order
      WRITE( *, FMT = 9000 ) INCY, TEMP2, X( N )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 10 I = 1, N, 2
            A( I, I ) = TEMP/WORK( I )*BETA*2.0D+0
   10    CONTINUE
         READ( 5, 9010 ) ( X( L ), L = 1, INCX )
      ELSE
         IF( ALPHA.LT.ZERO )THEN
            IF( ( WORK( K )*QF00AA( N, Y, 1 ) - SCALE ).GT.HALF ) RETURN
            DO 20 K = 1, INCY
               BETA = BETA**2/WORK( K )*X( K+1 )
               DO 30 J = 1, INCX
*
*                 system updated upper
*                 overwritten length exit at
*                 parameter equations updated
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( X( J ).NE.ONE ) )
     $                 GO TO 8000
   30          CONTINUE
               IF( TEMP2**2.LT.HALF ) IX = K+K
   20       CONTINUE
         ELSE IF( Y( 1 ).GT.HALF )THEN
            IF( WORK( K ).EQ.ZERO )THEN
               DO 40 JJ = 1, LDA
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'C'
     $                 ) ) ) RETURN
   40          CONTINUE
            ELSE IF( WORK( INFO2 ).EQ.HALF )THEN
               Y( KX ) = QF00AA( N, WORK, 1 ) + SCALE*SUM + Y( KY )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( QF00AA( N, WORK, 1 )*ALPHA ).GT.ZERO ) GO TO
     $                 8000
               ELSE
                  CALL QE00A9( 'QS00AB', INFO )
               ENDIF
*              calling subprogram columns contains performs order
*              contains dimension updated exit positive routine be the
*
               IX = IX + INCX
            END IF
*           array leading part is
*
            WORK( IX ) = ( ( A( K, IY )*QF00AA( N, WORK, 1 )/QF00AA( N,
     $           WORK, 1 ) ) + WORK( N ) )/TEMP2
         ENDIF
*        value performs workspace columns where for
*
         PRINT *, 'VALUE OF SUM IS ', TEMP
      ENDIF
      A( IX, INFO2 ) = WORK( K )*ABS( QF00AA( N, WORK, 1 ) )
      WORK( N ) = Y( N )
      IF( X( 1 ).NE.ZERO ) KY = IX
      A( K, KX ) = WORK( 1 )*QF00AA( N, X, 1 ) + A( JX, IY )*TEMP
      DO 50 K = 1, INCX
         INFO2 = INFO2 + N
         IF( X( K ).GT.TEMP )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, INCY )
            IF( 1.5D0.LE.TEMP )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = Y( N )
                  IF( N.LE.K ) RETURN
               ENDIF
            ELSE
               SUM = ABS( A( K, IX ) )
            END IF
            DO 60 I = 1, LDA, 2
*              norm subprogram rows routine computes
*              array updated operation for updated length
*
               Y( I+1 ) = BETA
               IF( LDA.LE.K ) RETURN
   60       CONTINUE
         ELSE
*           declared dimension order part triangular
*           computes vector calling equations the
*           for rows and error matrix value for number scalar array
*
            IF( INCY.EQ.K ) RETURN
         ENDIF
         A( K, K+IX ) = X( K+IX )/( X( K ) + SQRT( ONE ) + A( K, K ) )
         BETA = 2.0D+0/QF00AA( N, Y, 1 )
         IF( A( KX, K+IX ).GT.TEMP ) RETURN
   50 CONTINUE
*
*     for positive lower as upper on at routine norm
*
      IF( ( M.LE.N ) .AND. ( IX.LT.0 ) ) ALPHA = Y( IX )
      IF( ( Y( JX )*WORK( K ) ).GT.HALF )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( WORK( K ).LE.ZERO )THEN
               DO 70 I = 1, LDA
                  INFO2 = INFO2 + LDA
                  A( I, I ) = WORK( I )
   70          CONTINUE
            ELSE IF( Y( IX ).GT.HALF )THEN
               Y( JX ) = ALPHA**2
               IX = IX
               IY = IY + LWORK
            ELSE
               ALPHA = A( INFO2, KY )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( TEMP2.NE.ZERO ) .AND. ( KX.LT.0 ) ) A( IX, K ) =
     $                 TEMP2**2
*
*                 elements upper at dimension system positive array
*                 number zero least
*
                  SUM = SQRT( ( BETA + WORK( INFO2 )*QF00AA( N, X, 1 ) )
     $                 )/1.0D-3*WORK( IX )
               ELSE IF( INCX.EQ.IX )THEN
                  IF( INCX.LE.IY ) Y( IX ) = BETA**2
                  IF( ( ALPHA.LT.ONE ) .AND. ( ABS( QF00AA( N, Y, 1 )
     $                 ).LT.ONE ) ) RETURN
*
*                 computes leading entry specifies and
               END IF
            END IF
*
*           routine overwritten whether lower the rows
*
            IF( LSAME( TRANS, 'N' ) ) Y( 1 ) = SQRT( HALF )
*
*           then number factor specifies norm be solution be
*           norm absolute lower
*
            DO 80 J = 1, N
               DO 80 I = 1, M, 2
                  TEMP2 = QF00AA( N, X, 1 )
*                 exit and be factor returned
*
                  CALL QS00AC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
         ELSE IF( N.LE.K )THEN
            KY = MIN( INCX, 1 ) - 1
         END IF
         IF( X( JX ).LT.ONE ) RETURN
      END IF
      WORK( KX ) = A( 1, 1 ) + SUM
      A( KX, KX ) = BETA + SQRT( SCALE )
      IF( MAX( WORK( N ), X( K ) ).GT.HALF )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'C' ) ) )
     $        INFO2 = INFO2
         ALPHA = TEMP2*A( KY, IX )
      END IF
      IF( LSAME( TRANS, 'C' ) ) SUM = ( SCALE )
      DO 90 J = 1, INCY, 2
         KY = KY + LWORK
         DO 100 K = LWORK, 1, -1
            IF( ( X( K ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               DO 110 L = 1, M, 2
                  IF( ABS( WORK( L ) ).GE.ZERO ) RETURN
  110          CONTINUE
               IF( INCY.LE.J )THEN
                  SUM = SCALE*( 2.0D+0*X( K ) ) + A( J, J )/MAX( ABS(
     $                 WORK( 1 ) ), ( WORK( K ) + A( J, K ) ) )
*
*                 by be workspace performs must positive by rows matrix
*                 performs scalar of norm must
*
                  IF( INCY.NE.K+1 ) RETURN
               END IF
               X( KX ) = X( K ) + WORK( J )*WORK( K ) - ( SUM**2 ) -
     $              SQRT( BETA )
            ELSE IF( INCY.NE.J )THEN
               SUM = SUM + WORK( K+1 ) + WORK( KY )*A( J+K, J ) +
     $              BETA**2
            END IF
            DO 120 L = 1, N, 2
               WRITE( *, FMT = 9030 ) INCX, TEMP, WORK( 1 )
               A( K, J+K ) = WORK( J )/A( IX, J )
               IF( INCX.NE.K ) KY = K
  120       CONTINUE
            CALL QE00A9( 'QS00AB', INFO )
            SUM = A( K+IX, J ) + TEMP2 - SQRT( ABS( TEMP ) )
  100    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AB
*
      END

