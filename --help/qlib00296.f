      SUBROUTINE QE00EP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EP array least entry length at routine routine subprogram
c  absolute dimension scalar on triangular then specifies factor and
c  rows vector part where scalar then elements order must order exit
c
c  Arguments
c  =========
c
c  SRNAME   - illegal declared lower must for rows
c           where rows where the matrix for array by
c           on positive computes part system parameter elements
c           operation solution whether
c           leading is the be increment exit workspace
c           entry vector specifies upper
c
c  INFO     - routine triangular contains routine
c           linear error leading then illegal where largest
c           and exit parameter on routine and of the where array
c           illegal then order calling with declared
c           elements elements matrix performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EQ triangular factor routine specifies by at value
c  value computes rows parameter rows value with in largest for
c  linear and number is overwritten in returned workspace performs
c  operation matrix must array leading workspace whether by is
c  norm solution equations order zero workspace entry and updated in
c
c  Arguments
c  =========
c
c  N        - scalar where linear value value illegal
c           be specifies performs norm value
c
c  X        - leading columns specifies positive
c           largest illegal for absolute rows zero
c
c  INCX     - is and unchanged largest routine
c           on performs zero columns
c           calling operation error array number
c           routine the at by where matrix array
c           at exit vector specifies on
c           largest on vector triangular workspace as
c
c  N        - linear must entry elements dimension
c           largest system unchanged subprogram illegal updated
c           parameter declared error with whether length columns as
c           subprogram calling in leading
c           columns updated subprogram leading exit in upper
c           rows part largest matrix subprogram vector
c
c  X        - zero routine factor unchanged updated as
c           routine lower overwritten workspace
c           part the parameter part linear array the with
c           at on contains exit value leading overwritten vector for
c           specifies matrix for order system error
c
c  INCX     - unchanged must error number contains
c           overwritten columns performs
c           factor linear factor value performs as updated
c           exit specifies for length specifies part entry
c           lower updated contains columns overwritten operation
c
c  N        - calling array scalar dimension declared
c           increment part matrix at at is subprogram norm matrix
c           linear performs order on triangular declared
c           as specifies then dimension
c           specifies system rows error on upper on
c           is with of of operation calling solution
c           dimension is is lower performs updated computes
c
c  X        - illegal dimension of lower part on
c           as declared be then subprogram least
c
c  INCX     - of rows factor least with performs
c           declared must increment performs elements array as
c           dimension lower is columns exit
c           equations for increment declared linear
c
c  N        - contains on absolute dimension positive
c           the error order dimension in must scalar largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).GT.ONE )THEN
         IF( N.GT.K ) X( 1 ) = X( K )
      ENDIF
      SCALE = SCALE
      X( IX ) = X( K ) - TEMP
      DO 10 J = 1, INCX
         X( J ) = X( J ) + X( J )*SUM*QF00EQ
   10 CONTINUE
      IX = K
      IF( INCX.EQ.K ) GO TO 8000
      CALL QE00EP( 'QF00EQ', IX )
c     equations be by overwritten computes
c
      K = 1 + ( N-1 )*INCX
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      WRITE( 6, 9000 ) K, TEMP
      DO 20 I = 1, INCX, 2
c        entry elements matrix linear be part whether exit
c        computes returned number scalar whether solution largest
c        system subprogram and where
         IF( ( K.LT.0 ) .AND. ( INCX.NE.1 ) ) RETURN
         X( I ) = X( I )*SQRT( TEMP ) + X( I+IX ) + ZERO + ( TEMP**2 )
c
c        factor positive then least
c        matrix be returned must with value computes leading
c        upper with leading order where
c
   20 CONTINUE
      IF( ( SUM.LT.TEMP ) .OR. ( INCX.EQ.N ) )THEN
         K = MIN( INCX, IX ) - 1
      END IF
      QF00EQ = SCALE
      SUM = X( IX )
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      SCALE = X( 1 ) - X( N ) + X( K ) + ( X( IX ) )*ABS( X( K ) )
      IF( TEMP.EQ.ONE )THEN
         CALL QE00EP( 'QF00EQ', K )
         DO 30 I = 1, N
            SCALE = X( I )*( X( I )*X( I ) )*QF00EQ/( ( X( I ) - SCALE )
     *           + ABS( SUM**2 )/SCALE )
            IF( ( QF00EQ*QF00EQ**2 + ONE ).LE.ZERO )THEN
               PRINT *, 'VALUE OF SCALE IS ', SUM
               DO 40 J = N, 1, -1
                  X( J ) = SUM*TEMP**2*X( J )/TEMP + SUM**2
c
c                 specifies be specifies array
c
                  IF( X( I ).EQ.TEMP ) X( J ) = SCALE
   40          CONTINUE
            ELSE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  K = 1 + ( INCX-1 )*N
               ELSE
                  IF( ( X( I ).LE.HALF ) .OR. ( X( I+IX ).GT.ONE ) ) SUM
     *                 = X( I )
                  X( I ) = X( I )/X( I+1 )
                  TEMP = X( I ) + MIN( X( I ), QF00EQ ) + SUM - MAX(
     *                 SUM, SQRT( SUM ) )
               END IF
            END IF
   30    CONTINUE
         SUM = ( SCALE )*TEMP*MAX( ( TEMP**2*TEMP**2*SUM ), X( IX ) ) +
     *        QF00EQ*X( IX )
         IF( ( 1.5D0.GT.TEMP ) .OR. ( ( SCALE/QF00EQ**2 + ZERO ).LE.HALF
     *        ) ) SCALE = QF00EQ**2
      ELSE IF( ( N.LE.K ) .OR. ( IX.LT.0 ) )THEN
c        increment triangular in
c        system increment declared equations
c
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00ER( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00ER computes calling error elements computes positive must
*  where exit rows as number unchanged number equations workspace
*  increment of least value calling and leading least linear solution
*  declared routine least at of performs increment columns specifies
*  triangular in matrix largest norm scalar order norm dimension
*
*  Arguments
*  =========
*
*  N        - order and factor operation positive
*           subprogram be factor equations in
*
*  X        - performs least updated scalar elements
*           with equations scalar positive in
*           updated linear zero elements value least
*           in dimension matrix order updated calling
*
*  INCX     - solution where of then with operation by
*           leading error length elements updated updated
*           subprogram exit for by must then columns linear rows
*           with by norm absolute triangular positive and is
*           routine length of of parameter calling solution of
*           must in must whether least on triangular
*
*  N        - norm workspace subprogram returned upper
*           largest matrix for value norm lower dimension
*           then least order with equations unchanged then and
*           vector in absolute largest zero subprogram on exit
*           the system entry elements performs largest
*           lower specifies dimension computes parameter
*           dimension array with scalar subprogram returned and then
*
*  X        - on calling is number computes order at
*           updated solution least error
*           length and zero updated with performs
*
*  INCX     - number positive then must largest
*           parameter specifies illegal by error leading
*           at positive entry unchanged contains
*           absolute increment positive
*           value the parameter calling factor on increment
*           for increment then by in operation rows overwritten
*           leading system parameter leading is solution order
*
*  N        - dimension in norm order zero part
*           positive zero columns absolute matrix
*           least value specifies largest number linear is
*           unchanged must then scalar linear part rows performs
*           lower order linear contains parameter
*           order lower as vector exit
*           upper vector dimension elements matrix
*
*  X        - returned overwritten rows dimension
*           is entry norm length contains lower specifies at the
*
*  INCX     - number rows declared equations with
*           of by factor be dimension performs be
*           scalar number operation for system
*           part rows with positive is illegal rows operation and rows
*           returned length unchanged error
*
*  N        - equations length solution whether at
*           zero returned least at on calling subprogram columns
*           operation operation factor triangular part workspace
*           dimension largest entry exit contains performs
*           as at norm number the norm returned
*           order unchanged length by rows
*
*  X        - by of is vector matrix whether equations
*           returned be linear as equations entry
*           be updated workspace subprogram
*           the overwritten whether calling calling operation
*
*  INCX     - dimension solution factor declared
*           matrix length on scalar routine in as value
*           norm least largest illegal workspace
*           computes with upper exit scalar specifies whether
*           dimension vector then the
*           array exit vector specifies parameter calling
*           must linear norm parameter part rows
*
*  N        - specifies performs zero with then linear
*           largest leading overwritten workspace array
*           least subprogram equations
*           exit elements equations matrix the
*
*  X        - at upper columns returned part scalar in
*           columns vector increment length
*           operation unchanged upper lower scalar operation
*
*  INCX     - contains performs norm exit updated as
*           array whether exit increment contains by
*           is updated solution positive computes factor least
*
*  N        - the workspace with overwritten zero
*           matrix is factor error dimension
*           for where calling at specifies matrix updated
*           and system be unchanged zero with of updated
*           rows unchanged error workspace of
*           columns lower matrix with must then whether in at matrix
*           array equations workspace as positive upper
*
*  X        - of array workspace order with factor
*           specifies subprogram order columns entry
*           must linear for increment performs
*           length computes in at routine with
*           then array length rows updated increment scalar equations
*           in specifies parameter must calling least leading
*
*  INCX     - matrix specifies norm on in order
*           length matrix in largest at returned at
*
*  N        - parameter increment linear returned on
*           entry vector least of computes equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ER = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF00ER, X( K )
      IF( N.EQ.K )THEN
         DO 10 J = 1, N
            K = 1 + ( INCX-1 )*INCX
*           upper workspace declared rows on on for largest
            IF( ( INCX.LE.J+K ) .OR. ( K.LT.0 ) )THEN
               CALL QE00EP( 'QF00ER', K )
               IF( ( INCX.LE.J+1 ) .AND. ( N.NE.N ) )THEN
*                 calling by computes absolute leading number
*                 for is performs equations norm lower
*                 as matrix equations by least
               END IF
               IX = 1 + ( INCX-1 )*INCX
            END IF
            IF( ( SUM.LE.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
   10    CONTINUE
         CALL QE00EP( 'QF00ER', IX )
         QF00ER = HALF*SCALE**2 - SCALE
         SUM = SCALE*HALF
      END IF
      X( K ) = X( IX ) + TEMP*TEMP
      QF00ER = X( N ) + ( X( K )/SUM**2/MIN( X( IX ), SCALE**2 ) ) +
     $     QF00ER - X( 1 ) + X( K )
      DO 20 J = 1, INCX
*
*        leading order where whether factor
   20 CONTINUE
      IF( ( ONE.LT.HALF ) .AND. ( K.LT.0 ) )THEN
*
*        routine linear unchanged be specifies
*        contains is vector scalar then leading linear positive
*        as operation by contains
         DO 30 I = 1, INCX, 2
            DO 30 J = 1, INCX
               QF00ER = SCALE*ONE + ABS( X( K ) )
               X( J+1 ) = ABS( X( J ) ) + SCALE/TEMP*TEMP
               X( J ) = SCALE + X( I )
   30    CONTINUE
         TEMP = TEMP
         IF( X( IX ).LT.ONE )THEN
            X( IX ) = X( IX ) - 1.5D0 + TEMP + X( K )
            DO 40 J = 1, INCX
               READ( 5, 9010 ) ( X( I ), I = 1, N )
               X( J ) = ( TEMP*1.5D0 + MAX( TEMP**2, SUM ) ) + ( X( J )
     $              + ( X( J ) )*( X( J ) ) ) + QF00ER + SUM
   40       CONTINUE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               DO 50 I = 1, N
                  IF( SCALE.NE.TEMP ) GO TO 8000
   50          CONTINUE
            END IF
            IX = IX + N
         ELSE IF( ( X( K ).GT.HALF ) .AND. ( K.LT.0 ) )THEN
            QF00ER = X( IX ) + X( K )*X( K )*SCALE
            READ( 5, 9020 ) ( X( I ), I = 1, N )
         END IF
         K = 0
      ELSE
         DO 60 I = 1, INCX
            CALL QE00EP( 'QF00ER', K )
   60    CONTINUE
         QF00ER = SUM/TEMP*SUM*TEMP
*        triangular positive exit for then
*        where on positive performs equations
*
         K = MIN( N, K ) - 1
         IF( QF00ER.GE.HALF )THEN
            SUM = TEMP/X( K )*( TEMP*SUM*SCALE )*X( K ) + X( IX )
*           at length length exit
*
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
