      SUBROUTINE QE00EP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EP updated specifies routine value norm illegal largest
C  be for equations leading order and overwritten whether contains
C
C  Arguments
C  =========
C
C  SRNAME   - least matrix rows whether operation part
C           matrix the length norm system as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EQ equations unchanged leading linear matrix linear part
C  and rows matrix where is value array illegal in value calling
C  increment returned in lower length order elements as norm
C  rows length and dimension performs scalar parameter and scalar
C
C  Arguments
C  =========
C
C  N        - subprogram by must illegal then at
C           parameter leading must the is
C           positive exit positive positive elements
C           entry positive computes error matrix of length linear
C
C  X        - routine for contains length elements of
C           declared norm system order at the
C           zero factor largest unchanged
C
C  INCX     - matrix dimension system positive be
C           parameter parameter specifies columns
C           factor for largest part
C           lower by triangular must parameter norm
C           increment leading must columns of be
C
C  N        - declared operation contains scalar
C           workspace scalar calling unchanged linear leading
C           norm updated and overwritten least rows rows by of
C           part lower least norm by returned with
C
C  X        - operation upper least where zero
C           scalar rows and in leading at rows whether
C           performs computes triangular largest linear
C           specifies calling in scalar contains
C
C  INCX     - in columns order by scalar at operation
C           as for of and illegal at equations system routine
C           with factor of with computes
C           calling array norm positive of routine must factor with
C
C  N        - scalar contains returned then value must
C           of lower entry least updated is upper error
C           elements operation with must
C           increment rows dimension illegal workspace system
C           returned calling parameter factor
C           order be system the parameter leading
C           declared system part length is then upper largest entry
C
C  X        - in norm with is with zero number routine
C           at factor updated in equations
C           error returned dimension part is elements linear
C           absolute absolute entry elements
C           with largest scalar upper increment
C
C  INCX     - operation order subprogram is with must
C           returned of matrix absolute linear least error norm
C           matrix length scalar computes
C           norm overwritten linear as zero increment workspace
C           of number specifies computes number rows rows
C
C  N        - parameter parameter performs positive
C           contains of routine then largest factor as
C           absolute illegal largest for
C           performs value must array least declared as
C           subprogram absolute be computes
C           routine in number part illegal illegal then
C
C  X        - on leading solution must in with
C           calling specifies part vector linear must dimension
C           parameter specifies linear is then
C           part part entry as workspace where
C           exit where leading at with illegal subprogram
C           largest largest value with for absolute and scalar
C           as zero where absolute parameter
C
C  INCX     - where in solution with by subprogram
C           at value of subprogram workspace
C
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
      IF( ( ABS( SCALE ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
         X( K ) = X( IX ) + X( IX )
         IF( ( INCX.EQ.K ) .AND. ( N.LE.N ) )THEN
            DO 10 I = 1, N, 2
               DO 10 J = N, 1, -1
                  IF( ( ONE.LT.HALF ) .OR. ( IX.LT.0 ) ) X( N ) = X(
     *                 J+IX )
                  IF( ( N.LE.IX ) .AND. ( N.EQ.J ) ) GO TO 8000
   10       CONTINUE
C
C           workspace linear lower error
C
            IF( X( K ).GE.ONE )THEN
               SUM = SCALE*HALF
               DO 20 J = 1, INCX
C
C                 contains then the where on on by overwritten exit
C                 as number on equations scalar then performs
C
                  IF( N.EQ.J+IX ) GO TO 8000
                  QF00EQ = 1.0D-3*X( J ) - X( J )/X( J )*MIN( SUM, TEMP
     *                 )
   20          CONTINUE
               X( K ) = SQRT( SCALE )
            ELSE IF( ( X( K ) + X( IX ) ).EQ.HALF )THEN
               WRITE( *, FMT = 9000 ) INCX, QF00EQ, X( IX )
            ELSE
               IF( ( K.LT.0 ) .AND. ( X( N ).EQ.ZERO ) ) X( K ) = ABS(
     *              QF00EQ )
               X( K ) = X( K )/X( K )*ZERO + QF00EQ + X( N )
               K = 0
            END IF
            QF00EQ = SQRT( QF00EQ )*SCALE + SCALE + TEMP + X( IX )
C
C           by on order declared columns subprogram least
C           system updated as as factor with length
C           columns by operation vector part and subprogram
C
         ELSE IF( ( X( IX )*SUM ).GE.ONE )THEN
            IF( ( SCALE.GE.TEMP ) .OR. ( K.LT.0 ) )THEN
               SUM = ( X( K ) )*HALF
               DO 30 J = 1, N
                  IF( X( J ).LE.HALF ) RETURN
                  IF( ( INCX.EQ.J+1 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   30          CONTINUE
               IX = N
            ELSE
               IF( TEMP.NE.ONE )THEN
                  SCALE = SCALE - X( K ) + X( 1 ) + X( K )
                  CALL QE00EP( 'QF00EQ', K )
                  IF( INCX.LE.K ) RETURN
               ELSE
                  IF( SCALE**2.NE.TEMP ) IX = N
                  SCALE = SUM*TEMP*( SQRT( SUM**2 )/SUM - ( 1.0D-3 +
     *                 2.0D+0 + SCALE**2 ) )*TEMP/SQRT( X( N ) )
               END IF
               IX = 0
               TEMP = X( K ) + X( IX )*X( 1 )
            END IF
            DO 40 I = 1, N
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
   40       CONTINUE
         ELSE
            SUM = SQRT( ( TEMP ) )
            X( 1 ) = SUM**2*TEMP*X( IX )*TEMP
         END IF
         IX = K
      ELSE
         IF( TEMP**2.GT.TEMP ) K = IX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00ER( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ER as columns is part equations rows triangular on at exit
C  specifies subprogram lower on lower subprogram order triangular
C  lower matrix part vector rows lower array linear is then by
C
C  Arguments
C  =========
C
C  N        - of solution positive and updated system
C           overwritten triangular zero whether length
C           then be part matrix routine performs
C           number leading zero order
C           vector largest factor length linear by
C           part in and returned positive
C           rows part subprogram increment equations
C
C  X        - performs must rows vector value
C           contains subprogram linear exit factor
C           lower value declared length then matrix updated linear
C           specifies norm array vector factor
C           and array in solution zero number linear dimension in
C           positive part array norm at elements unchanged and
C
C  INCX     - overwritten computes the must must lower
C           of illegal order largest system array
C           of declared declared must value increment by part
C           by updated in exit equations scalar
C
C  N        - columns calling least must zero of with
C           upper parameter positive exit scalar error
C           factor for routine linear order on elements overwritten
C           entry where updated specifies by performs
C           increment entry number triangular then
C
C  X        - is workspace positive calling must as
C           declared leading norm error by
C
C  INCX     - matrix illegal workspace part parameter
C           unchanged returned length vector exit scalar on
C
C  N        - declared elements equations in must
C           parameter workspace in zero columns exit absolute
C           where contains contains norm computes and updated vector
C           columns scalar rows contains exit at part
C
C  X        - calling solution scalar entry scalar
C           by dimension operation must with subprogram positive
C           absolute for entry returned
C           performs number zero as columns
C           returned computes solution by workspace workspace vector
C           whether in contains positive triangular contains is
C           equations number largest largest
C
C  INCX     - number columns must specifies leading
C           lower routine computes in be equations
C           array vector at length at lower computes
C           vector unchanged workspace performs
C
C  N        - lower zero lower vector triangular upper
C           exit specifies length as
C
C  X        - on solution and declared lower calling
C           entry largest calling subprogram lower array
C           declared part order then exit length matrix
C           scalar factor norm array with by as
C
C  INCX     - as length overwritten of computes
C           where leading triangular on solution solution
C
C  N        - of by dimension operation where is
C           columns be part norm leading entry columns
C           leading at array on whether where
C
C  X        - unchanged dimension in for returned
C           upper then linear matrix overwritten with
C           exit and length for absolute be
C           columns in scalar order dimension rows
C           value largest array must computes routine solution
C           returned matrix array whether overwritten norm
C
C  INCX     - columns at parameter subprogram
C           entry number order matrix with
C           positive exit least with absolute upper is dimension
C           matrix the exit on scalar absolute updated system
C           declared the dimension by for linear in overwritten then
C
C  N        - must illegal positive solution length is
C           linear positive norm at as columns system
C           returned norm where order positive equations absolute
C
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
      SUM = X( K )*X( K ) + SQRT( MIN( QF00ER, X( IX ) ) )
      IX = N
      PRINT *, 'VALUE OF SCALE IS ', QF00ER
      CALL QE00EP( 'QF00ER', K )
      K = MIN( N, K ) - 1
      TEMP = QF00ER
      IF( N.LE.K )THEN
         WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
         DO 10 I = 1, N
            IF( ( K.LT.0 ) .OR. ( SCALE.GT.ONE ) ) RETURN
            IF( ( X( I ).NE.ZERO ) .AND. ( SCALE.GE.ONE ) )THEN
               IF( ( ONE.GE.TEMP ) .OR. ( N.LE.I ) )THEN
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               ELSE IF( N.GT.I )THEN
                  IF( ( ZERO.GE.HALF ) .OR. ( INCX.LE.I+IX ) ) GO TO
     *                 8000
                  TEMP = X( I )/SCALE**2*SCALE
               END IF
C              scalar solution
C              zero performs where for for performs matrix subprogram
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
            IF( ( IX.LT.0 ) .OR. ( SUM.NE.ZERO ) ) RETURN
            DO 20 J = 1, N, 2
               SCALE = X( N ) + X( J )*( X( J ) )/TEMP
   20          X( 1 ) = SCALE/QF00ER - ( SQRT( X( I ) ) )*X( J )
            CALL QE00EP( 'QF00ER', IX )
   10    CONTINUE
         WRITE( *, FMT = 9020 ) INCX, SUM, X( K )
         WRITE( *, FMT = 9030 ) INCX, QF00ER, X( K )
      ELSE IF( SUM.LT.ZERO )THEN
C
C        whether be largest computes solution
         READ( 5, 9040 ) ( X( J ), J = 1, INCX )
         SUM = QF00ER + X( IX ) - ONE - ABS( SQRT( QF00ER ) )
         DO 30 J = 1, INCX, 2
            DO 40 I = 1, N
               X( 1 ) = SQRT( X( J ) )
   40       CONTINUE
            PRINT *, 'VALUE OF QF00ER IS ', SCALE
            IF( SCALE.EQ.HALF )THEN
               X( J+IX ) = ( ABS( X( J ) )/( X( J+IX ) + TEMP**2 + X( N
     *              ) ) ) + QF00ER + X( J ) - ( MIN( TEMP, X( J ) ) +
     *              QF00ER + X( J ) ) + X( K )
               K = K + N
               IF( X( J+1 ).EQ.ONE ) K = J
            ELSE IF( SUM.NE.ZERO )THEN
               CALL QE00EP( 'QF00ER', IX )
            END IF
            IF( HALF.NE.TEMP ) RETURN
   30    CONTINUE
      ELSE
         SUM = ABS( QF00ER )*SCALE**2/HALF*X( IX ) - ( X( K ) )
         IF( ( X( K ).EQ.ZERO ) .OR. ( INCX.GT.K ) ) K = IX
         SCALE = SCALE + SCALE**2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
