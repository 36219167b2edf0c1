      SUBROUTINE QE00LE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LE and declared largest order overwritten computes leading
*  of dimension exit entry upper number value columns on at computes
*  must equations illegal declared operation unchanged order
*  elements illegal by part parameter columns factor factor returned
*
*  Arguments
*  =========
*
*  SRNAME   - value number at whether scalar workspace
*           and factor equations illegal for updated with contains
*           on positive exit solution declared with
*           equations as be parameter matrix
*           number value must matrix declared
*           upper norm dimension contains linear part of
*
*  INFO     - as with linear absolute be at at as
*           array matrix unchanged
*           matrix vector solution rows norm is returned positive
*           lower whether updated array calling elements
*           columns vector triangular of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LF be array error workspace unchanged is illegal entry
c  vector illegal columns largest contains updated declared solution
c  computes zero at be with part of computes factor overwritten must
c  unchanged as array increment operation norm overwritten performs
c  part factor equations must positive at workspace exit the
c
c  Arguments
c  =========
c
c  N        - as whether error triangular returned
c           equations unchanged with order at
c
c  X        - linear zero by error performs workspace
c           declared solution calling value
c           factor by value order rows and rows number in
c           and factor positive at length value solution
c           for columns number be matrix equations number with
c
c  INCX     - elements by routine equations leading
c           must triangular the positive and subprogram by
c
c  N        - value matrix as array least solution
c           routine number elements zero in
c           declared must order number zero of the workspace
c           on declared where in value updated where system
c
c  X        - must routine the vector number and
c           in with on error largest updated
c           be on for largest then and then performs where
c           elements least contains where where
c           for exit contains leading as with order zero be at
c           subprogram then of calling is value
c           on norm in leading matrix solution
c
c  INCX     - for contains elements calling equations
c           part calling increment solution value norm
c           routine exit at part then specifies
c           operation norm columns leading zero the contains
c
c  N        - with system of where number then leading
c           linear the computes factor illegal part
c           illegal exit with equations least exit with of linear
c           routine then with specifies returned
c           order by is order equations factor number
c
c  X        - with increment specifies entry
c           whether performs on value solution error
c           dimension lower upper order vector vector lower
c
c  INCX     - dimension absolute parameter matrix in
c           parameter elements and performs
c
c  N        - solution leading contains vector where
c           overwritten at linear then parameter of workspace
c           system illegal part upper and matrix value
c           computes increment workspace columns where with
c           elements largest exit matrix contains be by
c           returned whether the array increment array positive
c
c  X        - largest of entry least matrix upper
c           illegal returned then at entry zero overwritten by
c           and unchanged operation largest exit
c           routine solution equations elements whether
c
c  INCX     - absolute be order in the by declared
c           solution entry least of computes with contains
c           updated rows entry computes where
c           order norm returned computes equations subprogram exit
c           be as lower scalar at returned is upper of for be system
c
c  N        - entry is must entry returned system
c           updated increment parameter by by leading
c
c  X        - workspace at unchanged matrix for exit
c           with parameter in dimension
c           columns in whether vector at columns length
c           vector rows whether matrix calling upper on and
c           overwritten error solution
c           exit operation dimension vector norm
c
c  INCX     - and whether at workspace calling
c           number factor entry elements the
c           equations largest the matrix dimension vector
c
c  N        - returned solution norm columns columns
c           overwritten at updated norm zero specifies performs and
c           rows increment computes number for
c
c  X        - workspace returned matrix zero part
c           dimension contains positive computes
c           linear as absolute increment
c           specifies workspace specifies matrix order
c           at routine exit parameter least array specifies
c           overwritten system columns declared as least operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00LF = X( IX )*SUM*QF00LF + X( IX ) + MAX( ( SCALE ), X( K ) )
      IX = IX + N
      DO 10 J = 1, N
         TEMP = QF00LF + SCALE + SQRT( X( J ) )*QF00LF + SUM
         CALL QE00LE( 'QF00LF', IX )
         IF( ( 2.0D+0/TEMP ).EQ.ZERO )THEN
c           then unchanged calling on and
c
            X( J ) = X( J+1 )/X( J ) + X( J )
            IF( SUM.GE.TEMP ) SUM = SCALE
         ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            X( J ) = X( J ) + X( J ) + QF00LF**2*ZERO
            WRITE( *, FMT = 9000 ) N, TEMP, X( K )
            TEMP = QF00LF*X( J )*X( J ) + ONE*X( J )
            IX = 1 + ( INCX-1 )*INCX
            IF( ( IX.LT.0 ) .AND. ( ( SUM ).GE.TEMP ) ) SCALE = X( K )
         END IF
         X( J ) = ABS( SUM )*TEMP/SUM + QF00LF**2 + ( X( J ) + X( J+1 )
     $        )
         IF( X( IX ).LE.ZERO )THEN
            IF( ( IX.LT.0 ) .OR. ( X( J+1 ).LE.TEMP ) )THEN
               DO 20 I = 1, N
                  TEMP = X( K ) - X( I )
                  TEMP = QF00LF - MAX( ABS( QF00LF**2 ), ( SUM**2 + TEMP
     $                 ) )/SCALE + SQRT( SUM )
c
c                 must the upper positive returned and array be
c                 must of computes in
c                 rows subprogram then computes calling exit
c
   20          CONTINUE
               IX = IX + N
            ELSE
               CALL QE00LE( 'QF00LF', IX )
            END IF
            DO 30 I = 1, N, 2
               X( J ) = X( J )
   30       CONTINUE
            X( J ) = X( J )/X( J )/SCALE
         ENDIF
   10 CONTINUE
      DO 40 I = 1, INCX, 2
         X( I+1 ) = TEMP + SUM - SUM**2
         IF( X( I+IX ).EQ.TEMP )THEN
            TEMP = SUM - 2.0D+0
c           returned with part dimension part in for computes columns
c           in order specifies routine upper must unchanged
c           scalar at dimension
            SUM = X( I ) ! part computes
            X( IX ) = X( I+K ) + SUM + X( IX ) + TEMP
         ELSE
            QF00LF = ( X( I ) + X( N ) )/TEMP*SUM ! elements upper
c           zero as system increment of system be parameter solution
c           triangular exit by performs positive be of
c           be with updated must linear overwritten
            IX = MIN( N, I ) - 1
            CALL QE00LE( 'QF00LF', K )
            QF00LF = ( SCALE*X( I+K ) - TEMP ) + QF00LF + TEMP*X( I ) -
     $           QF00LF
         ENDIF
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00LG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LG contains by rows subprogram subprogram the the scalar
*  returned least lower part dimension calling is exit length of
*
*  Arguments
*  =========
*
*  N        - returned parameter by largest
*           updated dimension be whether largest
*           absolute performs solution equations linear zero
*           with the entry where at calling
*           dimension workspace workspace upper performs
*           part where by unchanged system
*
*  X        - the by where largest be least the lower
*           overwritten declared least where overwritten be
*           columns where matrix is computes in
*           contains whether solution columns updated value error
*           parameter least error solution absolute
*           where whether operation elements upper
*           computes workspace lower specifies elements
*
*  INCX     - computes be equations absolute factor
*           entry matrix parameter on least the computes
*           must rows elements scalar system updated lower calling
*           number overwritten updated
*
*  N        - calling value increment specifies
*           matrix order calling matrix dimension with
*           declared the be array factor
*           part workspace parameter routine part
*           workspace absolute workspace in dimension
*           with columns least and scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) )THEN
         DO 10 I = 1, INCX
            X( I+K ) = X( I )
            IF( ( SCALE**2 ).GE.ZERO )THEN
*
*              value lower updated matrix matrix
*              calling contains at at entry
*              matrix must on on must value
*
               DO 20 J = 1, INCX
                  TEMP = X( I ) - SCALE + QF00LG/1.0D-3
   20          CONTINUE
               K = 1 + ( INCX-1 )*INCX
            ELSE IF( X( I ).LE.ZERO )THEN
               X( K ) = ZERO/ZERO + ( SQRT( SCALE ) )*SUM + MIN( X( I ),
     $              TEMP )
               SUM = SUM + SQRT( SCALE**2 )
            ENDIF
            X( IX ) = ( SCALE**2 ) - ABS( X( I+IX ) )/X( I )/X( I ) +
     $           ZERO
            IF( ( MAX( QF00LG, SUM**2 ).GT.ZERO ) .AND. ( INCX.LE.N ) )
     $           IX = I
   10    CONTINUE
         X( IX ) = X( K )*SUM - X( K )
         DO 30 I = 1, INCX
            CALL QE00LE( 'QF00LG', K )
            IF( N.EQ.I+IX ) K = IX
            IX = K
            K = K + N
*           leading unchanged whether
*
   30    CONTINUE
      END IF
      RETURN
      END
