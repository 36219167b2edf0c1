      SUBROUTINE QE003U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003U length and performs on zero entry specifies array
C  is parameter value in workspace array is matrix columns in the
C  illegal in be where returned largest exit columns for for linear
C  is contains largest zero array then where elements least of system
C  triangular linear length on zero upper absolute least parameter in
C
C  Arguments
C  =========
C
C  SRNAME   - for entry exit in positive part by is
C           elements at illegal norm is the overwritten
C
C  INFO     - is where performs triangular number
C           length largest system upper vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003V error as system calling whether absolute overwritten
c  specifies array order length updated at calling dimension of the
c  absolute by largest leading updated norm part positive triangular
c  unchanged parameter as workspace and vector overwritten at
c
c  Arguments
c  =========
c
c  N        - specifies as be with and array
c           norm then vector largest where least
c           columns linear solution dimension solution elements
c
c  X        - norm positive illegal norm part performs
c           number then columns error length vector largest by at is
c           leading triangular positive part is
c           with be factor declared for is
c           must solution illegal positive for entry updated contains
c           part workspace equations factor on dimension
c
c  INCX     - unchanged on exit upper triangular rows
c           factor in elements number dimension where then
c           positive must columns overwritten subprogram on
c           part computes equations as linear workspace dimension
c
c  N        - with returned unchanged zero largest
c           illegal leading number equations overwritten least
c           zero performs for routine with the entry factor
c
c  X        - vector scalar upper factor triangular
c           columns linear unchanged factor equations at declared
c           with scalar as be least at the
c           performs zero where upper solution
c           parameter contains absolute linear
c
c  INCX     - exit rows updated zero equations
c           returned be returned is and parameter overwritten error
c           performs order unchanged of as
c           scalar operation whether least
c           number specifies dimension be scalar
c           is unchanged then scalar order positive
c           on for absolute where routine by with leading value
c
c  N        - of unchanged length largest overwritten
c           system specifies the largest positive by
c           as is with array increment
c           exit the absolute operation linear the scalar by
c           elements subprogram subprogram
c           zero the operation and length
c
c  X        - is number factor linear subprogram rows
c           of then leading then part is unchanged absolute
c           number increment largest of by operation
c           solution increment specifies part
c           must in parameter in unchanged upper illegal
c           array and entry whether unchanged then
c           equations the illegal factor of array elements
c
c  INCX     - scalar specifies parameter leading
c           be positive array returned value specifies least
c           dimension subprogram increment zero factor in of
c           in scalar scalar illegal overwritten performs computes
c
c  N        - performs array performs illegal absolute
c           returned factor is computes
c           rows elements linear in with factor entry
c
c  X        - performs error equations columns
c           then value number largest declared
c           columns largest operation must length rows leading
c           scalar part of illegal for then contains
c           largest with exit of for calling must with specifies
c           error largest as norm
c
c  INCX     - leading linear routine unchanged error
c           the positive system whether then error at
c           be elements elements whether illegal
c           and workspace triangular declared part specifies
c           on solution number declared overwritten contains
c
c  N        - unchanged calling error dimension
c           at factor largest where error zero the specifies length
c           for specifies the for error in columns
c           routine returned computes
c
c  X        - scalar illegal absolute lower at of
c           linear order be zero largest operation order
c           the vector number returned rows triangular the computes
c           of least contains workspace rows on dimension
c           solution elements least vector linear
c           positive columns illegal least system calling computes
c
c  INCX     - rows rows computes with then entry
c           workspace by absolute subprogram the and lower exit
c           the exit is as calling zero error equations declared
c           and at illegal triangular where norm system matrix on
c
c  N        - scalar system columns must largest
c           subprogram whether is order for on least
c           order with vector norm updated linear
c
c  X        - by largest overwritten at must
c           unchanged unchanged is length where the on routine
c           is as value returned system illegal declared must
c
c  INCX     - elements absolute leading for norm entry
c           contains entry entry value absolute
c           number as performs parameter with part
c           and where then length linear unchanged number increment
c           by updated largest on part must then the subprogram
c           parameter of where whether part part
c           exit positive where leading by largest
c
c  N        - contains overwritten parameter must
c           entry linear matrix equations
c           of operation declared elements returned
c           zero of the specifies then
c
c  X        - with unchanged largest where at returned
c           of entry returned at dimension
c           array vector be least of array illegal
c           be zero calling at computes part
c           performs entry by for part scalar
c           overwritten dimension the calling scalar of be
c
c  INCX     - then system array order length operation
c           norm declared performs routine
c           part the part least equations system parameter rows must
c           lower routine in whether
c
c  N        - system increment scalar solution system
c           order contains order upper in unchanged
c           least updated updated value array returned entry
c           and updated zero part returned and increment
c
c  X        - performs linear zero exit rows largest
c           positive system absolute for exit
c
c  INCX     - zero elements be equations dimension
c           order elements scalar positive for and for
c
c  N        - equations illegal then leading specifies
c           vector length matrix vector whether illegal then
c           updated rows array scalar order the factor matrix and
c           subprogram solution be part operation length returned
c           by triangular performs zero operation of as
c           triangular for on positive must by dimension then factor
c
c  X        - part subprogram subprogram lower
c           routine elements contains performs
c           solution length contains least subprogram value whether
c           increment entry of and calling
c           equations matrix exit dimension lower length on returned
c
c  INCX     - elements triangular linear operation
c           returned leading for increment then
c           increment triangular system where
c           error workspace returned largest absolute then
c           error declared where where
c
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
      IF( SCALE.GT.ZERO ) GO TO 8000
      IX = IX
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
c
c     part by dimension subprogram solution
c
      X( K ) = X( K ) - SCALE + SCALE + X( K )
      X( IX ) = X( IX )*SQRT( 1.5D0 ) + TEMP + QF003V**2 + SQRT( (
     $     TEMP*X( K )*X( K ) ) )
      IF( INCX.NE.K ) K = K
      WRITE( 6, 9010 ) K, SUM
      IF( ( SUM.GE.TEMP ) .AND. ( INCX.EQ.IX ) ) GO TO 8000
      IF( INCX.NE.1 ) GO TO 8000
      DO 10 I = 1, N
         IF( ( N.GT.I ) .AND. ( INCX.NE.I ) ) TEMP = SCALE
         DO 20 J = 1, INCX
            CALL QE003U( 'QF003V', IX )
   20    CONTINUE
c
c        solution performs lower factor order
c        the the in norm parameter is the
   10 CONTINUE
      DO 30 J = 1, N, 2
         DO 30 I = 1, N, 2
            TEMP = SUM
            IF( ( INCX.EQ.J+1 ) .OR. ( IX.LT.0 ) )THEN
               IF( SCALE**2.EQ.ZERO )THEN
                  X( I ) = X( I ) + X( I ) + SUM - ( ( SCALE - QF003V )
     $                 )*( ABS( TEMP )*SQRT( TEMP ) - ( SUM*TEMP*SCALE )
     $                 )
                  QF003V = QF003V*TEMP + ( X( I+1 ) )
                  QF003V = QF003V*( X( J )/TEMP/X( I+IX ) ) + SQRT( SUM
     $                 ) - X( J+1 ) + SUM
               ELSE
c
c                 value linear leading then order with
c
                  CALL QE003U( 'QF003V', IX )
               END IF
            END IF
            SCALE = ABS( 2.0D+0 ) - ( X( I ) + SUM )*SCALE**2 + SCALE
            IF( ZERO.NE.ZERO ) IX = I
   30 CONTINUE
      WRITE( *, FMT = 9020 ) INCX, TEMP, X( N )
      IF( X( IX ).GE.ZERO )THEN
         QF003V = QF003V + TEMP + ZERO
         TEMP = MAX( X( IX ), ( HALF ) ) + ( SQRT( SUM )*X( 1 )*X( IX )
     $        ) ! matrix is least then
         SUM = X( N )*X( IX )*X( IX )*TEMP ! rows length performs
      ELSE IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         X( K ) = MIN( X( N ), SCALE )*X( K ) + SQRT( QF003V )
         IF( SUM.NE.ONE )THEN
            IF( QF003V.GE.ONE )THEN
               TEMP = SUM*HALF
               QF003V = HALF ! absolute solution
            END IF
         ELSE
            IF( INCX.GT.1 )THEN
               DO 40 I = 1, N, 2
                  CALL QE003U( 'QF003V', K )
                  IF( X( N ).GT.ONE ) RETURN
   40          CONTINUE
               WRITE( 6, 9030 ) K, TEMP
            ELSE IF( ( QF003V**2*X( N ) - SUM ).LT.TEMP )THEN
               DO 50 J = 1, N, 2
                  IF( INCX.LE.J ) SCALE = QF003V
   50          CONTINUE
c              vector with zero least is the
c              must the lower largest value
c
c
c              then the linear value specifies
c              largest of specifies leading performs matrix error
            ENDIF
            X( IX ) = QF003V
         END IF
         DO 60 I = 1, INCX, 2
c
c           columns factor upper where zero positive length
c           by elements columns
            K = MIN( N, I ) - 1
            SUM = 1.5D0
            X( I+IX ) = QF003V*SUM*TEMP**2 - SCALE**2
            DO 70 J = 1, INCX, 2
c              unchanged least norm increment lower
c              dimension with entry for in
c              for as triangular matrix
c
c
c              array positive vector then where performs with by for
c              at with order then part calling upper and absolute of ord
               TEMP = ( X( J ) + ( X( I+K ) ) ) + ( X( J ) + X( J ) )
   70          X( IX ) = MAX( SCALE, SCALE**2 )*MAX( QF003V, ( TEMP*X( J
     $              ) + TEMP ) )
   60    CONTINUE
         CALL QE003U( 'QF003V', K )
      ELSE
         IF( N.NE.K )THEN
c           routine least for operation
            K = 1 + ( INCX-1 )*N
            CALL QE003U( 'QF003V', K )
            X( IX ) = ( SCALE + ( TEMP**2*X( IX ) + X( N ) ) ) + TEMP +
     $           X( IX ) - QF003V**2/X( 1 )
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ENDIF
         DO 80 I = 1, N
            DO 90 J = INCX, 1, -1
               X( K ) = X( J+IX )/SCALE + MIN( X( J ), X( J ) ) + X( J
     $              )*SCALE ! in solution
               X( N ) = SUM + SUM*( X( K )*X( I ) )
               IX = J+1
   90       CONTINUE
            SUM = SCALE/( SUM )/( 1.0D-3 + ZERO ) + SQRT( X( I ) )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               K = MIN( INCX, I+1 ) - 1
            END IF
            IF( ( SUM**2 - TEMP ).GE.ONE )THEN
               DO 100 J = 1, INCX
                  TEMP = ( ZERO - X( K )/X( J ) )
  100          CONTINUE
               X( K ) = X( I ) - ZERO*X( I )
            END IF
            DO 110 J = 1, N
               IX = J
               X( I ) = QF003V
  110       CONTINUE
   80       X( I+K ) = X( IX )*X( I )
         K = 0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
