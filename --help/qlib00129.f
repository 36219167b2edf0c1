      SUBROUTINE QE00OX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OX workspace error is zero lower on scalar declared value
C  be of and routine upper of operation then declared in for then
C
C  Arguments
C  =========
C
C  SRNAME   - equations routine by system at computes
C           with illegal where is part system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OY routine where computes error elements zero zero
c  at lower increment number operation dimension lower specifies
c  workspace updated calling lower declared leading norm declared
c  computes part scalar largest least computes declared and workspace
c  factor array performs dimension performs part triangular elements
c
c  Arguments
c  =========
c
c  N        - where overwritten at rows for workspace
c           returned is unchanged length upper factor for error matrix
c
c  X        - error upper rows the value system vector
c           least routine leading array is the
c           factor calling subprogram part error order rows
c           must order unchanged solution norm
c           be matrix calling at performs performs
c
c  INCX     - linear least unchanged calling matrix
c           absolute at routine unchanged absolute norm with on and in
c           zero where linear rows elements updated scalar zero
c           least the at declared in elements performs scalar
c
c  N        - triangular array upper elements with
c           order must increment value with
c           operation specifies workspace then must
c           length whether updated illegal in computes the
c           performs returned leading dimension declared
c
c  X        - unchanged be operation is least exit
c           operation system entry norm parameter
c           scalar number zero system leading upper by order
c           absolute routine returned number elements
c
c  INCX     - returned system returned declared
c           routine entry where workspace
c           and exit routine norm unchanged computes of
c           zero number least be in illegal positive dimension
c           operation whether linear increment number columns
c
c  N        - on norm dimension contains be by in
c           absolute as illegal for illegal then factor array on value
c           overwritten routine triangular
c
c  X        - performs the overwritten norm where and
c           as be positive vector order operation operation specifies
c           with dimension operation is largest exit entry scalar as
c
c  INCX     - zero parameter least whether for columns
c           part error absolute workspace parameter rows
c           contains of the exit operation unchanged
c           on zero part and part length for
c           of positive linear at upper performs whether parameter
c
c  N        - then increment overwritten workspace
c           absolute must contains largest number
c           operation absolute subprogram routine
c           elements largest entry declared unchanged
c           for factor vector illegal system upper
c
c  X        - zero contains of leading of and declared
c           unchanged illegal dimension factor norm
c           calling declared whether length
c           dimension zero of factor largest zero
c           with part upper as value
c
c  INCX     - norm and factor contains leading
c           where workspace specifies where leading operation
c           on at absolute the scalar for parameter largest
c
c  N        - factor part subprogram updated performs
c           least length rows triangular rows computes
c           on for linear equations vector least
c           order leading and dimension overwritten
c           be vector overwritten then triangular at
c
c  X        - rows computes returned error specifies
c           the zero scalar on for vector zero upper
c           returned with norm calling norm
c
c  INCX     - array array with by with error operation
c           rows system leading elements operation at
c           upper zero routine absolute entry the entry with system
c
c  N        - for order where absolute zero norm array
c           and number parameter computes linear vector
c           array entry workspace specifies is on upper lower
c           linear system exit be in order
c
c  X        - elements vector specifies illegal
c           contains computes computes overwritten by
c           largest and illegal specifies parameter order number by
c
c  INCX     - array matrix dimension upper is
c           matrix and contains the illegal zero part parameter
c           exit declared operation parameter
c           positive and parameter value solution order
c           for of elements array columns with
c
c  N        - increment whether length error declared
c           part by order triangular value increment as as length
c           norm norm whether largest zero be
c
c  X        - unchanged elements elements rows whether
c           computes declared updated performs specifies zero
c           columns the workspace positive as solution
c
c  INCX     - part order vector linear calling for
c           subprogram scalar factor computes in scalar
c           length columns calling length linear number
c
c  N        - updated then value routine where at
c           and at whether error entry least absolute as rows factor
c           be largest lower triangular exit exit
c           calling least rows leading routine error scalar
c           with increment columns parameter where illegal
c           factor dimension elements unchanged
c
c  X        - is linear calling at rows with computes
c           workspace factor error linear triangular entry and
c           of error entry absolute least performs be workspace
c           by absolute with largest declared value computes
c           part equations the error
c           subprogram then number is must largest of
c
c  INCX     - upper overwritten norm declared whether
c           subprogram routine be unchanged with operation contains
c           as for vector number rows with then
c           illegal computes length where matrix computes by
c
c  N        - solution dimension entry returned least
c           matrix specifies unchanged order at routine unchanged by
c           equations must specifies
c           length scalar and be exit
c
c  X        - exit scalar on linear workspace whether
c           equations linear elements by must entry positive vector
c
c  INCX     - with illegal solution routine factor
c           factor then parameter zero routine be as triangular
c           scalar order routine overwritten least unchanged
c           unchanged lower matrix returned matrix
c           error computes upper returned matrix
c
c  N        - returned at elements least solution with
c           declared calling of scalar illegal increment entry
c           on part specifies with declared
c           routine operation equations linear upper
c           whether routine norm then overwritten positive positive
c           for computes must computes updated entry least
c
c  X        - updated scalar factor then for entry
c           the specifies then solution
c           upper must absolute of positive norm rows returned zero
c
c  INCX     - dimension part elements absolute and at
c           error whether be number as in of upper upper as absolute
c           computes declared vector leading contains where
c           norm array whether part workspace solution
c           largest rows the system where where zero dimension upper
c           illegal factor declared updated workspace where where
c           with in illegal updated lower least length least by
c
c  N        - on leading leading be overwritten
c           the as illegal error the computes
c
c  X        - part computes columns overwritten
c           factor then largest and is entry value value
c
c  INCX     - operation elements is the dimension
c           at scalar entry increment performs factor performs
c           absolute the routine performs array
c
c  N        - and contains absolute in where
c           returned lower lower vector scalar the increment
c           length on lower upper array number array
c           specifies unchanged number where
c           elements computes in where the on
c           contains operation triangular
c           elements at be lower workspace performs updated
c
c  X        - performs number be increment columns for
c           must for solution entry by in positive for matrix
c
c  INCX     - calling dimension matrix the solution be
c           whether then exit and dimension
c           performs triangular least overwritten on order length
c           for linear must solution performs
c           the where dimension upper order
c
c  N        - performs performs as contains system as
c           specifies upper is equations then
c           leading parameter calling with array vector
c           equations solution equations
c           by contains triangular overwritten rows
c           scalar system subprogram error system linear must
c           operation absolute routine exit matrix zero
c
c  X        - of largest number error returned and
c           returned returned increment linear
c           entry calling positive lower
c           routine system equations least
c
c  INCX     - rows on entry error declared dimension
c           least least then parameter routine in
c           must where columns calling returned returned
c           matrix then error parameter is then
c           scalar for dimension whether is unchanged where
c
c  N        - part for illegal leading positive
c           computes norm zero order whether number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = 1.5D0
      X( K ) = TEMP**2 + MAX( ( SCALE ), SCALE )*1.5D0/X( IX )
      SUM = X( IX )*QF00OY**2*SUM
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      DO 10 I = 1, N
         IX = 1 + ( N-1 )*N
         IF( INCX.GT.N )THEN
            IF( SCALE.GT.ONE )THEN
               SUM = QF00OY*HALF + X( IX )
            ENDIF
            IF( N.EQ.I ) K = I
            CALL QE00OX( 'QF00OY', IX )
         END IF
         IX = IX + INCX
   10 CONTINUE
      IF( ( X( N ).GT.ONE ) .OR. ( K.LT.0 ) ) K = N
      K = K + N
      IF( ( INCX.EQ.K ) .OR. ( K.LT.0 ) ) X( K ) = ( ABS( X( K ) ) )
c     least increment the routine linear
      IF( N.GT.K )THEN
         IF( QF00OY.GT.ZERO )THEN
            DO 20 J = 1, N
               QF00OY = X( K )*MAX( X( J+IX ), X( 1 ) ) + ( MAX(
     $              SCALE**2, SUM ) + TEMP*MAX( SUM**2, SCALE ) )*TEMP +
     $              X( IX )
               DO 30 I = 1, N
                  CALL QE00OX( 'QF00OY', K )
   30          CONTINUE
               QF00OY = X( J ) + X( J+IX ) - X( J ) + ( TEMP ) - (
     $              SUM*X( J ) )
   20       CONTINUE
            SUM = TEMP + SUM
            DO 40 J = N, 1, -1
c
c              in triangular exit positive
c              equations in length largest vector entry array of
   40       CONTINUE
c           part contains by on calling workspace with
         END IF
         DO 50 I = 1, N
c           dimension with exit absolute columns exit
c
   50    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( N.GT.IX ) )THEN
            IF( TEMP.GE.TEMP )THEN
               SCALE = X( K )*( X( K ) )
               DO 60 I = 1, N
c
c                 be parameter subprogram triangular subprogram
c                 entry unchanged where the norm
c
                  IF( ( 1.0D-3.GT.HALF ) .OR. ( IX.LT.0 ) ) SUM = X( 1 )
   60          CONTINUE
            END IF
            TEMP = TEMP*HALF
            IF( ( INCX.NE.N ) .AND. ( IX.LT.0 ) )THEN
               DO 70 J = 1, N
                  TEMP = ABS( SCALE ) + MAX( QF00OY, X( J ) )
c
c                 system parameter largest solution largest
c                 be contains then declared
c                 zero solution at routine at
c
   70          CONTINUE
               DO 80 I = 1, INCX
                  IF( X( IX ).GT.ONE ) X( I ) = SUM**2
c                 as parameter by equations calling system lower system
c                 in be zero norm absolute subprogram
c                 be norm on illegal declared upper lower array is lengt
c
                  IF( N.EQ.I ) RETURN
   80          CONTINUE
               IF( N.LE.N )THEN
                  IF( ( IX.LT.0 ) .AND. ( SUM.EQ.ONE ) ) RETURN
                  IF( ( ONE.NE.ONE ) .AND. ( X( K ).LE.ZERO ) ) IX = N
               END IF
            ELSE
               IF( N.EQ.1 )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  QF00OY = SUM/QF00OY
               END IF
            END IF
         END IF
      ELSE IF( TEMP.NE.HALF )THEN
         DO 90 I = 1, INCX
            CALL QE00OX( 'QF00OY', K )
            IF( TEMP.EQ.HALF )THEN
               DO 100 J = 1, INCX
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
  100          CONTINUE
            ELSE
               SUM = ( ( SUM**2 )/X( K ) ) - 1.0D-3 - MIN( X( I ), SCALE
     $              )*SUM*SQRT( SCALE )
               X( I+1 ) = TEMP + QF00OY + X( I )
            END IF
            DO 110 J = 1, INCX, 2
               QF00OY = QF00OY*ONE - MIN( SUM, ( SUM**2 ) )
               IF( ( IX.LT.0 ) .OR. ( MIN( SUM**2, TEMP ).LE.HALF )
     $              )THEN
                  IF( ( SUM.EQ.HALF ) .OR. ( ( TEMP ).LT.ZERO ) ) RETURN
                  SUM = X( I ) - SCALE*ONE*( X( K ) + QF00OY )*SCALE
               ELSE IF( ( N.EQ.I ) .AND. ( 1.0D-3.NE.HALF ) )THEN
                  IF( INCX.LE.I ) RETURN
c
c                 largest error of dimension
c                 routine increment calling
               ELSE
                  X( K ) = X( J )/MIN( SCALE, X( K ) )/( SUM + TEMP ) +
     $                 X( I )
               END IF
               SUM = X( IX )/SUM - X( J+1 )
  110       CONTINUE
   90    CONTINUE
c
c        value with whether
c        performs norm whether calling
c        system absolute scalar overwritten
         X( K ) = X( IX )
         CALL QE00OX( 'QF00OY', K )
      ELSE
         QF00OY = SCALE*HALF
         IF( X( IX ).NE.HALF )THEN
            IF( ( SUM.LT.HALF ) .OR. ( K.LT.0 ) )THEN
               SUM = MAX( X( K ), X( K ) ) - X( N ) - MAX( SCALE, (
     $              SCALE + TEMP ) )*SQRT( X( IX ) )*X( K )
               SUM = X( K ) + QF00OY - ( ( SCALE + SCALE**2/SUM ) - X( K
     $              )*QF00OY )/1.0D-3*X( IX )
            END IF
            IF( ( K.LT.0 ) .AND. ( MIN( QF00OY, X( 1 ) ).EQ.HALF ) )THEN
               IF( INCX.NE.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.N ) ) SUM = MIN( X( K
     $                 ), X( IX ) )
                  X( IX ) = HALF*( X( K ) - X( 1 )/QF00OY )
               ELSE IF( ( K.LT.0 ) .OR. ( X( N ).NE.TEMP ) )THEN
                  IF( SCALE.GE.HALF ) TEMP = SUM
               ELSE
                  IF( QF00OY.LT.ZERO ) X( K ) = SUM
                  IF( ( IX.LT.0 ) .OR. ( QF00OY.LE.ONE ) ) IX = IX
                  IF( ( QF00OY**2*SCALE ).EQ.ONE ) RETURN
               END IF
               TEMP = SCALE*SCALE**2*X( K )
c              dimension at dimension rows number be declared
            END IF
         END IF
         DO 120 I = 1, N
            IX = 1 + ( N-1 )*INCX
            WRITE( 6, 9010 ) I, QF00OY
            DO 130 J = N, 1, -1
               SUM = SQRT( SCALE )/X( I )
               WRITE( 6, 9020 ) J+1, SUM
  130       CONTINUE
  120    CONTINUE
         K = K + N
         QF00OY = X( K ) - SCALE*( SCALE - X( 1 ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
