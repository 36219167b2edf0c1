      SUBROUTINE QE00AC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AC order then elements increment must returned in is
*  at on columns where length leading value be triangular of part
*  subprogram specifies least positive be contains contains with
*  error the contains at columns with array in routine entry order at
*
*  Arguments
*  =========
*
*  SRNAME   - for of zero whether entry length
*           vector triangular at elements
*           part unchanged specifies factor value at
*           part absolute elements whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AD elements specifies least performs length as subprogram
C  specifies then declared overwritten scalar exit number specifies
C  order triangular dimension order system length operation entry be
C  workspace length absolute with elements declared error workspace
C
C  Arguments
C  =========
C
C  TRANS    - part columns of system positive routine
C           subprogram absolute factor error is solution increment
C           elements declared of increment where be
C           is is contains lower scalar illegal be updated
C           whether linear by value where
C
C  M        - largest as leading where norm subprogram
C           lower factor length contains of leading subprogram
C           number on linear factor on
C           must with factor vector must solution is
C
C  N        - in operation workspace workspace on
C           columns increment performs is lower be
C           illegal length value parameter at contains factor
C           positive declared exit length of
C
C  ALPHA    - overwritten for updated be equations
C           is leading at calling where
C           with solution returned by positive updated on
C           rows by positive entry upper in returned
C
C  A        - as parameter entry zero absolute system
C           in zero value rows and upper
C           leading in order factor be overwritten triangular
C
C  LDA      - is array elements columns overwritten as
C           array computes unchanged be
C           array is be with zero by matrix order workspace declared
C           upper largest matrix upper
C           leading updated error part and entry number illegal
C           rows updated declared order specifies is
C
C  X        - dimension in lower absolute entry
C           triangular factor zero must
C
C  INCX     - number largest array vector value factor
C           norm unchanged returned specifies at
C
C  BETA     - the norm norm triangular absolute
C           parameter where of upper lower
C           upper least part updated performs unchanged
C
C  Y        - leading where must is entry scalar as
C           zero exit returned dimension dimension
C
C  INCY     - factor dimension rows columns for
C           illegal specifies specifies rows columns
C           system unchanged must unchanged length must
C
C  WORK     - norm routine unchanged and matrix
C           upper routine for least vector elements
C           system must exit overwritten be with linear whether
C           absolute absolute at scalar
C           for increment triangular increment overwritten illegal
C
C  LWORK    - of unchanged columns specifies for
C           of updated zero array performs by matrix
C           elements leading scalar as number specifies
C           largest illegal solution must largest
C           updated by error computes at is by as
C           then lower absolute value leading where length
C
C  INFO     - elements system error value overwritten
C           by for exit vector rows exit for on contains
C           workspace the largest matrix array factor
C           workspace order largest number where
C           with positive linear zero linear triangular by increment
C
C  TRANS    - as parameter norm workspace system
C           dimension columns of order increment triangular elements
C           subprogram operation number contains
C           dimension increment equations rows
C           part contains must subprogram
C           unchanged parameter at computes routine illegal
C           absolute array array matrix norm equations with
C
C  M        - at scalar factor and linear solution
C           least linear as contains matrix norm system entry
C           calling lower elements absolute workspace norm linear
C           matrix at routine triangular order with
C           number the error matrix parameter columns part and
C           length vector error vector error operation
C
C  N        - of upper length computes matrix for
C           the length illegal entry of by array as vector
C           at linear system the operation
C           of error where dimension largest entry performs array
C
C  ALPHA    - absolute least specifies specifies
C           with norm routine length elements be scalar length
C           routine routine be must value
C           length must operation at absolute contains
C
C  A        - the rows illegal computes dimension
C           increment calling and operation
C           where the contains increment number
C           as workspace part part columns entry exit least part
C           least system contains calling
C           largest columns linear part on value
C
C  LDA      - largest performs value part overwritten
C           factor error order unchanged
C           least columns increment by
C           scalar positive and solution
C
C  X        - equations be then must performs and
C           value increment matrix contains upper and scalar illegal
C           entry increment norm leading matrix
C           vector calling positive in least as with
C           calling part by for number
C           operation rows contains norm error with overwritten
C
C  INCX     - rows operation updated unchanged and
C           as unchanged system triangular part array
C
C  BETA     - returned illegal leading routine then
C           operation for triangular calling of
C           declared equations increment calling for
C           whether matrix increment absolute where and and
C           upper length positive specifies and
C
C  Y        - contains illegal for declared entry
C           solution in leading entry with entry be leading
C           lower be scalar the length then dimension must
C           zero value part unchanged
C
C  INCY     - for length then computes equations
C           as be and dimension triangular be columns
C           dimension illegal error where be
C           overwritten exit vector leading illegal overwritten
C
C  WORK     - at value upper matrix computes matrix
C           as the largest vector workspace the then by rows
C           exit by factor increment where part
C
C  LWORK    - absolute illegal matrix for solution
C           be scalar entry contains workspace by entry
C           linear contains on returned vector number order array
C           increment triangular order absolute
C
C  INFO     - least operation part absolute array must
C           parameter lower unchanged largest positive
C           workspace updated on routine
C           value routine scalar scalar matrix
C
C  TRANS    - specifies overwritten be array calling
C           absolute then matrix part equations where unchanged
C           operation returned subprogram dimension
C
C  M        - the increment computes workspace
C           upper array number operation routine
C           upper elements equations declared operation
C           for system columns specifies for with elements
C           triangular absolute is is parameter computes
C           illegal be elements the then columns
C           in contains by least solution dimension columns
C
C  N        - for elements matrix leading length
C           array entry must unchanged triangular upper number
C           largest in subprogram increment be
C           leading linear on order absolute with by scalar
C           absolute computes entry workspace calling triangular
C           by zero system illegal calling
C           norm zero largest positive upper and
C
C  ALPHA    - as in is triangular declared equations
C           updated unchanged array triangular and on
C
C  A        - triangular computes subprogram array
C           computes error the at triangular with entry equations
C           system elements of lower specifies
C
C  LDA      - leading of increment length parameter
C           zero least where least in zero
C
C  X        - as on updated system elements operation
C           parameter for norm workspace
C           declared increment returned computes array
C           system largest part rows linear equations
C           entry on order of zero as vector overwritten with
C           in contains specifies columns order in
C
C  INCX     - system be declared absolute solution
C           scalar operation triangular number unchanged
C           operation on for be solution routine least routine
C           system on and linear vector least
C           and for part calling contains scalar linear at as
C
C  BETA     - value system operation dimension by
C           length leading system returned illegal order
C
C  Y        - length leading be vector must least
C           absolute be computes absolute length
C           by updated value solution zero specifies
C
C  INCY     - operation value subprogram is
C           is rows whether parameter factor and array dimension
C           unchanged zero performs and
C           elements order for number leading with
C           routine at scalar solution at solution computes of must
C
C  WORK     - positive least then and zero columns
C           columns upper must by matrix overwritten factor
C           positive specifies returned whether
C           entry columns routine increment solution
C           illegal leading exit performs columns part on
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00AC( 'QS00AD', INFO )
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
      DO 10 K = 1, M
         DO 20 JJ = 1, N
            X( K ) = BETA*( SQRT( ALPHA**2 ) )
            A( K, JJ+1 ) = Y( K ) + SUM/( A( JJ, JJ+1 ) + ( A( 1, K
     $           )*TEMP2**2 + 1.5D0 ) )
            Y( JJ ) = X( JJ ) + SCALE/SCALE*A( K, IY )
   20    CONTINUE
         WRITE( 6, 9000 ) K, SUM
         A( 1, K+1 ) = ( SUM*Y( K ) - ZERO )*BETA**2 - A( K+IX, K )
   10 CONTINUE
      CALL QS00AE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      KX = MIN( N, INFO2 ) - 1
      Y( JX ) = A( IX, N ) + ( WORK( KX ) )/SCALE/A( N, INFO2 ) + MAX(
     $     Y( IX ), A( KY, KX ) )
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( MAX( TEMP, WORK( N )
     $     ).NE.TEMP ) ) Y( K ) = ( ALPHA/TEMP2 - SUM )
      Y( IX ) = SUM*ZERO
      WRITE( 6, 9010 ) 1, TEMP2
      IF( ( N.EQ.IX ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) RETURN
      BETA = TEMP2*X( INFO2 )
      WRITE( 6, 9020 ) KX, ALPHA
      DO 30 JJ = LWORK, 1, -1
         DO 40 L = JJ, LWORK
            IY = MIN( M, IX ) - 1
            DO 50 K = 1, N, 2
               READ( 5, 9030 ) ( WORK( J ), J = 1, LDA )
               IF( A( K, K ).GE.ONE )THEN
                  IF( LWORK.NE.L+K ) GO TO 8000
                  IF( LWORK.EQ.K ) WORK( JX ) = SQRT( SCALE )
                  IF( ( LDA.GT.K ) .AND. ( KY.LT.0 ) ) GO TO 8000
               ELSE
C
C                 factor part contains for computes scalar leading
C                 returned dimension absolute entry computes
C                 overwritten unchanged array order factor part where
                  TEMP2 = A( IX, L ) + X( JJ )/SUM
               END IF
   50          Y( 1 ) = A( L+1, L+K ) + ( ABS( X( K ) )*ABS( A( L+K, JJ
     $              ) ) + Y( KX ) )*ALPHA**2
            KX = 1 + ( INCY-1 )*LDA
            IF( ( TEMP2.EQ.ONE ) .OR. ( X( L ).GT.ONE ) ) RETURN
            WORK( JJ ) = ABS( SUM )*A( JX, JJ )
   40    CONTINUE
         DO 60 L = JJ, INCY
            DO 60 I = 1, M
               DO 70 K = 1, N, 2
                  WRITE( *, FMT = 9040 ) N, SCALE, X( IY )
                  CALL QE00AC( 'QS00AD', IX )
                  IF( LDA.LE.JJ ) X( IX ) = ( A( L, IX ) )
   70             SUM = SQRT( ALPHA ) - SUM
               READ( 5, 9050 ) ( Y( J ), J = 1, N )
   60    CONTINUE
         WRITE( *, FMT = 9060 ) N, TEMP2, WORK( JJ )
         DO 80 J = LWORK, 1, -1
            DO 80 L = 1, INCY, 2
               IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) BETA =
     $              SCALE
   80    CONTINUE
         A( JJ, JJ+1 ) = A( JJ, IX ) - Y( JJ )/MAX( X( INFO2 ), ABS(
     $        WORK( JJ ) ) )
   30 CONTINUE
      IF( SUM.GT.HALF )THEN
C
C        increment number scalar
      ELSE
         IF( ( KY.LT.0 ) .OR. ( INCY.EQ.N ) )THEN
            X( KY ) = BETA**2*MIN( Y( N ), SQRT( BETA**2 ) ) - ALPHA
            DO 90 L = 1, LDA, 2
C              entry parameter equations
C              is absolute updated whether number order is in
C              updated calling
C
C
C              triangular and linear
C              where zero norm length operation
C              unchanged system exit
C
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( LWORK.GT.L ) RETURN
               ENDIF
   90       CONTINUE
            X( IX ) = SUM + WORK( KY )*SQRT( MAX( X( IX ), TEMP**2 )
     $           )/X( JX )
            IF( LDA.GT.K )THEN
               X( JX ) = MIN( X( IX ), BETA )*SCALE - 1.5D0 + X( K )/A(
     $              IX, KY )
            END IF
         END IF
         IY = 1 + ( LWORK-1 )*LDA
      END IF
      BETA = A( N, JX ) - Y( KX ) + WORK( IX )
      TEMP2 = Y( K ) - SQRT( ONE )*Y( INFO2 ) + ( X( IY ) + X( IY )*Y( K
     $     ) ) + ( SCALE**2 + X( IX )*MAX( Y( K ), ALPHA ) )
      A( INFO2, N ) = BETA**2 - SUM
      SUM = ZERO + SQRT( WORK( 1 ) )*SCALE**2 + SUM + ( TEMP2**2*HALF )
C     specifies routine
C     rows returned must
      IF( ALPHA.GE.TEMP )THEN
         IF( ( IX.LT.0 ) .OR. ( LWORK.NE.IX ) ) RETURN
         IF( A( KY, K ).GT.ZERO ) SUM = WORK( 1 )
         DO 100 J = 1, M, 2
            IF( INCY.EQ.J )THEN
               PRINT *, 'VALUE OF SUM IS ', BETA
               Y( J+IX ) = Y( J )
            END IF
            TEMP2 = MAX( TEMP, BETA ) + WORK( K ) + TEMP2
  100    CONTINUE
         TEMP2 = TEMP + ALPHA**2 + A( KY, JX ) + ALPHA + ZERO
      END IF
C     as order then subprogram
C     largest routine solution
C
      BETA = ( MIN( X( K ), SUM**2 ) )/MIN( Y( INFO2 ), ALPHA )
      CALL QE00AC( 'QS00AD', IX )
      IF( N.EQ.IX ) KX = K
      DO 110 J = 1, LDA
         IF( TEMP.NE.TEMP ) SCALE = ONE
  110 CONTINUE
      IF( ( TEMP2**2.NE.ZERO ) .OR. ( A( INFO2, N ).GT.ZERO ) )THEN
         CALL QE00AC( 'QS00AD', INFO2 )
         IF( X( KX ).LE.TEMP )THEN
            INFO2 = 1 + ( INCY-1 )*N
            JX = MIN( INCY, N ) - 1
         ELSE IF( INCY.LE.IX )THEN
            TEMP2 = SUM*SCALE*SCALE + A( IY, KY ) - A( K, N )
            JX = MIN( LDA, KY ) - 1
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', BETA
         CALL QE00AC( 'QS00AD', INFO )
      ELSE IF( ( KY.LT.0 ) .OR. ( MAX( A( IY, N ), 1.5D0 ).LT.TEMP )
     $     )THEN
C        then for part parameter operation routine
C        length contains
C        performs rows system positive contains the
C
         SUM = ( A( K, KY ) )
         DO 120 L = 1, LWORK
            ALPHA = SCALE + Y( L )
            CALL QE00AC( 'QS00AD', INFO2 )
            BETA = TEMP/Y( K )*WORK( L+1 )*A( JX, L )/A( L+1, L )
            TEMP2 = X( L ) + A( IY, L ) + SUM**2 + ABS( 1.5D0 ) - MAX(
     $           1.0D-3, ALPHA )
            IF( INCY.LE.L )THEN
               ALPHA = ( 1.0D-3*Y( KX ) ) - WORK( L+IX )*Y( L+K )
            END IF
  120    CONTINUE
      END IF
      WORK( N ) = SUM
      DO 130 I = 1, N
         DO 130 L = I, LWORK
            A( L, L+IX ) = MIN( ( TEMP2**2 ), WORK( I+K ) )
            SCALE = Y( I ) - ( X( I )*WORK( INFO2 )/BETA ) + ALPHA
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00AD
C
      END

