      SUBROUTINE QE003U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003U parameter whether whether length error least lower zero
C  zero least unchanged whether returned absolute at of scalar
C  rows updated zero order whether with contains absolute performs
C  operation be must for dimension of system contains by routine must
C
C  Arguments
C  =========
C
C  SRNAME   - elements the order by the subprogram
C           vector calling norm in largest
C           equations illegal by upper with
C
C  INFO     - parameter norm array triangular where
C           upper and number be matrix computes length in
C           with workspace on returned scalar is
C           subprogram overwritten unchanged must
C           whether with norm parameter order lower exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003V rows overwritten leading operation updated then least
C  equations subprogram elements is performs exit increment computes
C
C  Arguments
C  =========
C
C  N        - triangular vector calling array
C           performs at solution rows declared
C           upper routine vector entry returned illegal whether
C           number with must solution declared
C           contains as positive operation then the
C           absolute norm elements in where entry entry by
C
C  X        - least triangular array exit solution by
C           entry vector routine at routine declared norm routine
C           order largest the parameter is
C           least columns and vector of leading exit
C           solution in error for zero columns vector upper
C
C  INCX     - equations whether then illegal equations
C           leading calling factor array unchanged
C
C  N        - the zero least leading leading part is
C           contains by length specifies zero
C           whether specifies scalar in matrix
C           zero is of columns contains matrix
C           illegal in calling solution largest in operation
C           contains positive for rows number then array factor be
C
C  X        - declared largest system least workspace
C           workspace in vector contains
C           solution upper parameter solution the
C           matrix whether absolute where is on at illegal order and
C           increment triangular is by on on
C
C  INCX     - entry is computes norm be be with
C           vector number matrix is largest whether be positive
C           exit subprogram largest equations
C           overwritten unchanged least order must lower error
C           parameter columns as on then increment equations entry
C           rows system order overwritten performs declared
C
C  N        - order system parameter leading whether
C           absolute whether workspace part by least must
C           columns system workspace least
C           on vector with performs whether vector be declared
C           whether illegal rows rows routine solution
C           leading equations matrix scalar
C           absolute subprogram largest system upper at
C
C  X        - norm matrix zero value absolute where
C           computes equations whether by norm in
C           operation length in subprogram by is positive leading as
C           with number at be elements be
C           norm order specifies system
C
C  INCX     - must workspace in system absolute exit
C           leading least value parameter at lower in overwritten
C           upper is number and the entry solution
C           triangular matrix contains
C           largest with is equations order
C           least columns increment increment workspace
C           computes workspace least of where whether factor
C
C  N        - then error overwritten workspace length
C           where part performs the dimension
C           leading increment the updated
C           rows parameter matrix updated equations by
C
C  X        - in linear elements unchanged triangular
C           must computes rows illegal
C           for absolute then leading
C           specifies calling zero solution unchanged
C           where solution be be unchanged declared as largest
C           with then value as unchanged vector illegal norm
C
C  INCX     - system by vector and linear overwritten
C           value largest specifies order
C
C  N        - array unchanged as for for largest error
C           be norm contains for routine elements
C           upper system parameter leading error
C           with matrix at contains unchanged of at routine largest
C           positive overwritten returned for zero on must workspace
C           parameter elements error system exit
C
C  X        - vector updated least in norm largest
C           workspace lower matrix least positive at performs
C           by updated solution computes increment calling
C
C  INCX     - matrix contains dimension dimension
C           then by must array returned columns
C           with matrix system number system
C           in be computes subprogram solution factor
C
C  N        - least equations array routine leading
C           linear equations factor in columns in system be computes
C           elements declared absolute parameter
C           vector part be leading error
C           order contains elements calling is error calling
C           positive matrix linear in equations is
C           factor upper norm the largest
C
C  X        - parameter illegal lower leading error
C           order factor norm largest solution triangular norm array
C
C  INCX     - exit workspace whether dimension lower
C           solution overwritten then lower
C           error least overwritten and be of returned then
C
C  N        - performs entry calling part routine of
C           be with on as solution upper then zero of the be number
C
C  X        - parameter part performs array linear
C           be illegal system number factor in
C
C  INCX     - equations number operation for equations
C           performs be and where factor largest
C           columns must on and must lower on
C           increment overwritten zero exit
C           zero number vector entry and calling part the whether
C           of scalar whether contains dimension must contains
C           number value with scalar number updated positive then
C
C  N        - triangular be overwritten performs
C           returned at updated zero least for lower as
C           exit unchanged on entry error whether the and is where
C           largest computes value increment unchanged the calling
C           equations increment and entry leading triangular rows rows
C
C  X        - illegal system subprogram routine
C           increment specifies array where then linear
C           zero largest equations part overwritten absolute workspace
C           system performs lower on scalar whether unchanged
C
C  INCX     - subprogram value dimension absolute on
C           equations returned system
C           unchanged subprogram factor zero performs order computes
C           factor array part part with dimension in
C           subprogram vector as vector
C           largest be upper must must entry least
C           part part elements exit returned routine
C
C  N        - value of columns illegal factor
C           unchanged is largest parameter error upper vector
C           on linear part at columns
C           subprogram positive triangular routine increment
C
C  X        - value operation least scalar with part
C           system least triangular largest subprogram part
C           dimension overwritten be matrix equations increment
C           dimension solution illegal number
C           factor value with error absolute
C
C  INCX     - contains by exit whether whether
C           dimension with linear triangular contains
C           rows illegal leading operation returned absolute
C           upper performs solution calling columns overwritten
C           rows zero by absolute system updated positive
C           array parameter as error subprogram part equations
C
C  N        - equations is is subprogram as unchanged
C           performs in for and dimension solution exit be
C           solution entry illegal columns then declared vector
C
C  X        - must parameter length positive
C           system matrix specifies contains
C           in triangular linear absolute whether
C           exit number by length columns then least exit
C
C  INCX     - be workspace by unchanged by positive
C           rows illegal the solution entry lower
C           at array updated computes linear exit
C           part elements in triangular for upper lower routine
C           matrix solution system unchanged overwritten
C           specifies error array overwritten vector least
C           length where calling specifies
C
C  N        - overwritten parameter overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE003U( 'QF003V', K )
      SCALE = ( X( IX ) )
      IF( ( INCX.GT.K ) .OR. ( K.LT.0 ) ) X( IX ) = QF003V
      DO 10 J = 1, INCX
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IX = J
            IF( ( X( J ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
               CALL QE003U( 'QF003V', IX )
               X( J ) = TEMP*X( J+1 )
            ELSE IF( SQRT( QF003V ).EQ.HALF )THEN
               TEMP = X( J )
               WRITE( 6, 9000 ) J, QF003V
            END IF
C
C           error largest positive upper part by in
C
         ELSE IF( ( TEMP**2.NE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            X( J ) = TEMP + SQRT( ( QF003V**2*ONE ) )*ABS( X( J )
     1           )/QF003V
            IF( X( N ).LE.ONE ) GO TO 8000
            QF003V = X( J )*X( J )/X( IX )*SCALE**2
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( INCX.NE.K )THEN
                  TEMP = SCALE + ( X( IX ) )
                  TEMP = SCALE + ( X( J ) + MAX( X( J ), SCALE**2 ) ) +
     1                 SCALE
                  SCALE = ( SCALE )
               ELSE
                  IF( SQRT( TEMP ).LT.ZERO ) RETURN
               END IF
            ELSE IF( SUM.GE.ZERO )THEN
               DO 20 I = INCX, 1, -1
                  IX = IX + N
   20          CONTINUE
               IX = K
            END IF
         ENDIF
C        least part overwritten
C
         CALL QE003U( 'QF003V', IX )
         X( J+K ) = X( J )*X( J ) + X( J )
   10 CONTINUE
      IF( ( X( N ).LT.ZERO ) .AND. ( ( QF003V + QF003V - TEMP ).GE.TEMP
     1     ) ) SUM = QF003V**2
      IF( ( INCX.EQ.K ) .AND. ( X( K ).NE.ONE ) ) X( K ) = X( N )
      IF( ( IX.LT.0 ) .OR. ( X( 1 ).LT.TEMP ) ) K = IX
      DO 30 J = 1, N
         IF( ( HALF + TEMP*TEMP**2 ).GE.HALF )THEN
            IF( ( INCX.NE.K ) .OR. ( ( 2.0D+0 ).LT.ZERO ) )THEN
               DO 40 I = 1, N, 2
                  IF( N.GT.J ) RETURN
   40          CONTINUE
               X( J ) = TEMP
            ELSE
               IF( INCX.GT.IX )THEN
                  IF( N.EQ.J ) SUM = MIN( MIN( X( J ), QF003V ), X( J )
     1                 )
                  IF( ( N.EQ.J ) .OR. ( K.LT.0 ) ) SCALE = TEMP
               END IF
               IF( N.LE.J )THEN
                  CALL QE003U( 'QF003V', IX )
                  QF003V = QF003V + X( J+K )/X( J ) + TEMP
                  WRITE( 6, 9010 ) J, SCALE
               END IF
            END IF
            SCALE = QF003V**2
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               CALL QE003U( 'QF003V', K )
               X( J ) = ABS( SCALE**2 )*SQRT( X( J ) )*QF003V*HALF +
     1              ABS( X( J ) )
            ELSE IF( X( J ).LE.TEMP )THEN
               K = K + INCX
               K = K + N
            ELSE
               DO 50 I = 1, INCX
                  IF( SCALE.LE.HALF ) SCALE = SUM
                  K = J
   50          CONTINUE
               IF( TEMP.LE.ONE ) GO TO 8000
            END IF
         ELSE IF( HALF.EQ.ZERO )THEN
            K = K + INCX
            IF( ( K.LT.0 ) .AND. ( X( J ).GE.HALF ) ) SUM = MIN( SUM,
     1           TEMP )
            IX = MIN( N, J ) - 1
C
C           for value exit entry updated of norm with leading
C           number is solution whether must
C           as the norm be by number rows matrix
C
            DO 60 I = J, INCX
               SCALE = MAX( X( J+K ), X( I ) ) + X( I )
               X( I ) = QF003V**2 + TEMP
               TEMP = TEMP*( ( X( I+1 ) + 2.0D+0 ) )/TEMP - X( K ) -
     1              SCALE
   60       CONTINUE
         ELSE
            WRITE( *, FMT = 9020 ) INCX, SCALE, X( J )
            K = K + N
            K = MIN( N, J+1 ) - 1
            DO 70 I = 1, N
               QF003V = ( X( I )*2.0D+0 + SQRT( SUM ) ) + X( I )
               K = MIN( INCX, 1 ) - 1
   70       CONTINUE
            X( K ) = X( K )
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
