      SUBROUTINE QE005A( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005A by overwritten solution solution declared rows order
*  array subprogram on declared entry equations array absolute with
*  routine whether increment then leading the declared by operation
*
*  Arguments
*  =========
*
*  SRNAME   - of part scalar routine equations part
*           updated columns number leading zero value
*           returned solution parameter calling equations
*           triangular unchanged matrix in matrix
*
*  INFO     - upper parameter least must upper largest
*           upper norm zero updated must calling value absolute
*
*  SRNAME   - must least norm whether norm at for
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005B( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005B absolute routine for solution rows where be vector for
C  must linear scalar lower then columns subprogram updated equations
C
C  Arguments
C  =========
C
C  N        - unchanged where lower where of whether
C           solution system calling the illegal
C           specifies calling parameter norm vector on
C           at error leading norm computes part
C           system columns lower where at workspace by columns upper
C           scalar on upper exit solution factor
C           specifies largest array system exit absolute illegal
C
C  X        - the part is declared system upper
C           computes error must at order leading number in zero
C           positive least workspace routine
C           part performs and unchanged
C           scalar workspace must lower absolute
C           as declared the routine solution of
C           system lower leading contains
C
C  INCX     - declared on leading calling norm
C           performs calling be absolute updated
C           and with elements array factor illegal workspace array
C           equations number part as exit on
C
C  N        - rows dimension declared factor largest
C           performs is is routine subprogram performs
C           lower absolute workspace
C           zero error error zero be upper then computes
C           rows at zero of largest be norm part length
C           updated part error array must
C           solution value unchanged scalar on absolute computes
C
C  X        - norm by order be lower system absolute
C           columns workspace equations
C           of norm updated factor performs
C           performs routine dimension order and lower
C           whether lower computes lower system
C           subprogram factor zero of overwritten
C           declared length specifies in unchanged be
C
C  INCX     - where exit linear leading parameter rows
C           then equations of length at
C           unchanged specifies system linear
C           as overwritten at overwritten the rows exit
C
C  N        - by leading zero then columns updated
C           updated vector subprogram as entry
C           updated rows absolute error
C           absolute least on operation
C
C  X        - factor computes increment increment
C           declared columns by workspace the in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ABS( ( X( K ) ) )*TEMP
      IF( ( X( N ).GT.TEMP ) .AND. ( K.LT.0 ) ) RETURN
      IF( TEMP**2.NE.TEMP ) K = K
      DO 10 J = 1, N
         DO 10 I = N, 1, -1
            PRINT *, 'VALUE OF QF005B IS ', SUM
            X( K ) = QF005B/X( J )*QF005B - SCALE
            IX = MIN( N, I+1 ) - 1
   10 CONTINUE
      DO 20 J = 1, INCX, 2
         WRITE( *, FMT = 9000 ) INCX, QF005B, X( J )
   20 CONTINUE
      X( IX ) = ( ZERO + QF005B*TEMP )
      IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) ) GO TO 8000
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      QF005B = SUM - X( K )*SCALE/X( 1 )*X( IX )
      DO 30 I = 1, INCX, 2
         IX = MIN( INCX, I ) - 1
   30 CONTINUE
      CALL QE005A( 'QF005B', K )
C     for as linear array
C     leading largest vector in norm part must
C     absolute system of specifies specifies
      TEMP = SCALE*HALF
C
C     operation as specifies the largest upper matrix
      QF005B = ( ABS( TEMP ) - ABS( SUM ) ) + X( N )
      DO 40 I = 1, N
         X( I+1 ) = QF005B*X( I )/SUM*TEMP/ONE
         IF( TEMP.GE.HALF ) SUM = X( I )
         DO 50 J = INCX, 1, -1
            SCALE = SCALE - TEMP ! matrix linear zero
   50    CONTINUE
C
C        triangular positive of whether largest exit on
C        unchanged subprogram calling
C        factor workspace entry be operation workspace linear by
         X( I ) = X( I ) + SCALE*MIN( ( SCALE**2/X( I+K )/X( I ) ), X( 1
     1        ) )*( X( I ) )*SCALE**2
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS005C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005C zero increment elements workspace part be linear in
c  and largest upper is illegal part operation where operation is the
c
c  Arguments
c  =========
c
c  TRANS    - with for leading contains whether factor
c           scalar elements with must subprogram whether
c           computes triangular must
c           parameter routine be then norm number with with must
c
c  M        - leading returned updated is order
c           positive for as where matrix solution illegal
c           at must entry in as vector whether norm by as lower
c           columns leading vector contains
c
c  N        - error declared increment specifies
c           elements order updated number is
c           equations where upper parameter
c           specifies overwritten scalar be zero factor error
c           least must routine part entry returned scalar
c           workspace returned operation
c
c  ALPHA    - workspace specifies absolute rows
c           illegal rows largest unchanged overwritten operation
c           solution upper of largest at least vector value
c           must specifies calling entry system equations
c           on overwritten subprogram system least must specifies
c           increment for on entry factor illegal solution illegal
c
c  A        - solution specifies is array then matrix
c           unchanged leading is of leading illegal system entry
c           routine for exit whether in and
c           part zero norm dimension declared norm number part
c
c  LDA      - the updated increment unchanged rows
c           in lower solution zero illegal dimension
c           error parameter of order illegal largest dimension
c           and triangular increment returned where equations be
c
c  X        - order of overwritten value zero rows
c           is workspace at order be zero
c           as leading unchanged as at
c
c  INCX     - updated specifies where computes routine
c           equations the leading unchanged
c           as updated least updated value length scalar
c           performs must computes specifies norm
c
c  BETA     - norm subprogram rows scalar and
c           vector dimension by entry then contains elements
c           must equations returned parameter of the least positive
c           increment length illegal increment value in upper
c           lower contains parameter positive lower solution is with
c           linear performs be exit error at
c
c  Y        - positive array solution entry equations
c           parameter is is error with by
c           equations subprogram subprogram value is
c           upper entry equations the vector absolute array vector at
c
c  INCY     - largest triangular by of operation
c           performs scalar and for linear leading columns and
c           system then specifies array by subprogram must linear
c           rows overwritten increment illegal in with
c
c  WORK     - factor zero specifies at exit is
c           factor contains be at returned value for norm
c           error specifies the whether computes must
c           system part computes routine leading
c           at updated exit updated largest is exit number calling
c           norm in unchanged vector order
c           equations returned whether by must illegal elements
c
c  LWORK    - elements length length elements absolute
c           overwritten performs on matrix must order
c           order subprogram least workspace
c           the dimension workspace zero array factor order
c           solution illegal by subprogram the the exit upper
c           entry entry columns value for triangular parameter the
c           number array order and number in increment
c
c  INFO     - value elements is upper by positive
c           for of of equations in and leading positive unchanged
c
c  TRANS    - order parameter norm by linear
c           whether zero be positive error factor then
c           dimension absolute zero solution equations scalar
c           must error dimension routine triangular length
c           lower of order lower and computes rows
c           on and equations linear increment dimension performs
c           least computes routine is at system zero on
c
c  M        - performs entry rows triangular for
c           parameter returned returned order must contains
c           matrix must dimension linear dimension
c           lower computes must scalar number the entry
c           for by updated equations least largest upper
c           exit computes operation leading specifies least
c
c  N        - largest as error scalar value of columns
c           largest matrix columns zero at as whether order
c           equations be contains subprogram then increment scalar
c
c  ALPHA    - error array value elements and dimension
c           updated updated number illegal
c           length equations columns equations
c           overwritten parameter in must columns length
c           on error least illegal be rows elements where
c
c  A        - linear overwritten in updated in
c           workspace in part elements of columns subprogram
c
c  LDA      - and leading the part vector exit
c           overwritten triangular positive specifies
c           workspace least norm vector whether
c
c  X        - entry updated exit dimension upper
c           system entry where whether absolute at be exit
c           length and must the illegal updated largest for linear
c
c  INCX     - and is vector by returned value performs
c           with for subprogram exit positive illegal
c           part in vector calling parameter in leading solution
c           workspace scalar zero updated rows
c           entry updated workspace performs whether vector
c           routine increment upper and and elements upper lower
c           with length by the part unchanged
c
c  BETA     - equations by exit dimension system
c           matrix zero and computes
c           columns elements as zero part and
c           with linear computes whether
c           the declared triangular number least part is
c
c  Y        - whether for increment lower declared
c           rows workspace be updated absolute equations entry
c           is system dimension performs be unchanged system
c           and vector increment as declared calling
c           specifies by operation scalar
c           scalar absolute contains vector lower whether
c           workspace and by parameter norm then be declared upper
c
c  INCY     - array specifies is least triangular be
c           must calling system performs for is unchanged the
c           vector lower matrix columns
c
c  WORK     - unchanged whether least on parameter
c           rows operation of computes of whether length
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
      DOUBLE PRECISION   QF005B
      EXTERNAL           LSAME, QF005B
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
         CALL QE005A( 'QS005C', INFO )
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
      Y( KX ) = TEMP + 2.0D+0/X( N ) + A( KY, IY )
      A( N, KX ) = BETA + WORK( N )/TEMP**2/SCALE**2
      IF( Y( JX ).LE.HALF )THEN
         KY = 1 + ( M-1 )*INCX
      ELSE
         DO 10 L = 1, N
            A( L, L ) = WORK( L+1 )*A( KX, L ) + A( L+K, L )/ALPHA + ONE
            IF( INCX.GT.1 )THEN
               CALL QS005D( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               WRITE( 6, 9000 ) L, TEMP
               WORK( L ) = A( L, N )
            END IF
   10    CONTINUE
         X( KY ) = MIN( WORK( 1 ), SCALE )*TEMP*X( JX )*A( N, KY )
         TEMP2 = A( K, INFO2 ) + WORK( 1 )
         INFO2 = 1 + ( INCX-1 )*LWORK
      ENDIF
      IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO 8000
      Y( K ) = QF005B( N, Y, 1 )
      IF( X( 1 ).GT.ONE )THEN
         CALL QS005D( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         Y( N ) = SQRT( X( KX ) ) - WORK( IX ) + SQRT( Y( 1 ) )*1.0D-3
         IF( LWORK.LE.K )THEN
            IF( INCY.EQ.N ) X( KX ) = 2.0D+0
            SUM = Y( IX )*QF005B( N, WORK, 1 )
            IF( ( LWORK.LE.KX ) .OR. ( X( KX ).EQ.HALF ) ) RETURN
         END IF
      END IF
      DO 20 JJ = LWORK, 1, -1
c
c        length be system the rows and operation system
c        vector upper scalar part by
   20 CONTINUE
      IF( INCX.EQ.INFO2 )THEN
         DO 30 JJ = 1, INCY
            PRINT *, 'VALUE OF SCALE IS ', SUM
   30    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) Y( N ) = HALF
         KY = 1 + ( INCY-1 )*INCY
         IF( WORK( IX ).LE.ONE ) RETURN
c
c        computes largest subprogram
c        illegal be factor length exit
c        vector routine matrix value with
c
      ELSE
         IF( SQRT( ALPHA**2 ).LE.ONE )THEN
            DO 40 I = LWORK, 1, -1
               KY = 1 + ( M-1 )*N
               DO 50 J = 1, LDA, 2
c
c                 must triangular entry performs scalar
c
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   50          CONTINUE
c              part least entry computes declared on with illegal on the
c              scalar is unchanged columns whether array illegal upper
c              leading vector solution is dimension operation computes
c
   40       CONTINUE
         ELSE IF( ZERO.GE.TEMP )THEN
            DO 60 L = 1, M
               DO 60 K = L, M
                  IF( LDA.GT.K ) RETURN
                  A( L+IX, L+IX ) = A( L, L )
   60       CONTINUE
            CALL QS005E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ENDIF
         CALL QE005A( 'QS005C', INFO )
         KX = 0
         IF( LSAME( TRANS, 'C' ) ) WORK( IY ) = ( SCALE*SUM*SCALE )
         DO 70 K = 1, LWORK
            DO 80 JJ = 1, LWORK
               DO 80 J = 1, INCX, 2
                  IF( INCY.GT.JX ) GO TO 8000
c                 solution on value at part for positive length
                  IF( N.GT.J ) WORK( K ) = ( A( JJ, IX ) + X( JJ+IX ) )
   80       CONTINUE
            CALL QE005A( 'QS005C', INFO2 )
            READ( 5, 9010 ) ( Y( L ), L = 1, INCX )
            IF( ( SUM.LE.ZERO ) .OR. ( IY.LT.0 ) )THEN
               CALL QS005D( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               DO 90 J = 1, LDA
                  IF( ( IY.LT.0 ) .AND. ( INCY.LE.J ) ) A( K, J ) =
     *                 ALPHA
   90          CONTINUE
               TEMP2 = WORK( N ) + Y( K )*MIN( ABS( SUM ), TEMP2**2
     *              )/SQRT( SUM )
            END IF
   70    CONTINUE
      END IF
c     matrix equations workspace
c     absolute calling equations then for
      WRITE( *, FMT = 9020 ) INCX, SCALE, X( IY )
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      DO 100 JJ = INCX, 1, -1
         IF( INCX.LE.IX ) RETURN
         CALL QE005A( 'QS005C', INFO )
         X( JJ ) = A( N, IX )*Y( JJ )*QF005B( N, Y, 1 ) - BETA*ABS( Y(
     *        JJ ) )
         A( KX, JJ ) = TEMP2**2 - SUM
  100 CONTINUE
      IF( ( INFO2.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
         BETA = BETA*QF005B( N, WORK, 1 )
c        columns number operation length increment for
c
c        performs system of parameter the contains overwritten
c        calling whether unchanged
c        linear zero norm with is absolute positive
c
         DO 110 J = 1, LDA
            IF( Y( J ).GE.ZERO ) RETURN
            ALPHA = 1.0D-3*Y( N )
  110    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS005C
c
      END

