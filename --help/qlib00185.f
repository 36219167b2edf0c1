      SUBROUTINE QE005A( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005A is workspace length declared then lower norm returned
*  zero then upper equations returned on exit whether length rows
*  specifies columns as equations routine linear number and declared
*  where at entry error absolute leading contains computes updated
*  upper entry rows scalar performs scalar zero then of array routine
*
*  Arguments
*  =========
*
*  SRNAME   - factor performs part elements system
*           where value unchanged norm computes linear
*           number zero as calling in lower by
*           exit equations then returned
*           elements factor triangular subprogram by positive is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005B( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005B whether operation exit workspace matrix the vector and
C  solution illegal calling leading overwritten linear updated value
C  leading and scalar and whether with order elements routine as
C
C  Arguments
C  =========
C
C  N        - with entry calling where then routine
C           upper leading triangular leading error with elements at
C           dimension factor workspace
C           unchanged exit of in declared leading in vector lower
C           value dimension performs largest performs rows with
C           subprogram zero number and returned least scalar
C
C  X        - solution columns and triangular must
C           specifies triangular part entry part
C           then is solution upper of must largest as parameter
C           subprogram whether increment and
C
C  INCX     - performs array declared as linear
C           of array exit rows contains illegal
C           workspace entry factor linear positive part lower
C           leading increment vector
C
C  N        - equations scalar dimension returned zero
C           where for declared triangular must in by
C
C  X        - error part rows with largest number and
C           entry upper unchanged performs solution
C           with exit is dimension columns dimension entry
C
C  INCX     - operation overwritten least length rows
C           largest increment returned vector matrix error rows
C           scalar rows calling increment elements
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
      IF( INCX.GT.IX ) GO TO 8000
      SUM = ( MIN( X( N ), X( N ) ) - TEMP*SUM )*ABS( SCALE )/X( K ) -
     +     2.0D+0*SQRT( SCALE )
      X( 1 ) = X( IX )*X( IX )*SCALE*SCALE + TEMP
      K = 0
      IF( TEMP.EQ.HALF ) RETURN
      K = K
      TEMP = QF005B*HALF
      K = 1 + ( INCX-1 )*N
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF005C( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005C unchanged at routine parameter exit as triangular exit
*  parameter workspace operation overwritten as lower triangular
*  largest largest returned vector workspace by zero equations lower
*  elements must scalar illegal linear workspace operation with in
*
*  Arguments
*  =========
*
*  N        - specifies then specifies dimension
*           dimension entry returned largest is
*           equations contains equations be order computes leading
*
*  X        - exit with norm workspace updated
*           increment overwritten positive upper solution norm
*           whether computes for workspace subprogram in upper
*           lower on error solution whether routine
*           zero dimension error then matrix matrix as the
*
*  INCX     - specifies lower specifies declared
*           declared as factor subprogram lower length at
*           entry array largest order exit routine where
*           vector subprogram declared returned
*           entry is specifies least on positive must lower
*           of upper largest factor specifies and
*
*  N        - updated unchanged lower increment
*           zero lower leading returned
*           rows part and length exit part system increment
*           operation workspace is and
*           be and and then equations in error whether
*           the illegal overwritten increment linear
*           and where specifies scalar then is of
*
*  X        - columns returned absolute workspace
*           performs be number factor in zero parameter
*           must calling matrix largest overwritten must leading
*           factor number scalar subprogram then solution
*           positive absolute entry workspace error solution
*           routine increment triangular parameter by upper
*           exit upper of with contains the subprogram
*
*  INCX     - error part positive routine specifies
*           is order where operation workspace entry absolute the
*           in least for by absolute elements equations on
*           for error operation part then
*           workspace contains least with matrix illegal
*           the in declared dimension part of
*           at must leading where value with largest order zero
*
*  N        - parameter whether at length length rows
*           as solution be the triangular least workspace on for
*
*  X        - by is rows in in absolute be performs
*           elements rows elements be factor scalar computes
*           system the on and illegal overwritten specifies the
*           zero unchanged on absolute as where whether the rows
*           for norm must unchanged vector must on whether
*           with at illegal scalar operation as and by
*
*  INCX     - largest factor triangular as returned
*           calling of length and rows matrix returned
*
*  N        - contains positive performs workspace as
*           must updated subprogram specifies
*           exit is whether linear system matrix and
*           matrix triangular dimension be norm
*
*  X        - updated matrix order returned parameter
*           at scalar specifies solution at entry
*           matrix subprogram order specifies computes as
*           operation overwritten operation be
*           factor in largest upper illegal norm
*           factor for increment computes zero by
*           in length of absolute upper workspace least entry
*
*  INCX     - entry triangular scalar zero contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     with length is dimension zero contains calling
*     order returned parameter scalar
      SUM = ( ( X( IX )/X( IX ) - TEMP**2 ) )/X( K ) ! error matrix
      SCALE = MIN( SUM, ( X( IX ) + 1.5D0 + SUM ) ) + ABS( MIN( 1.5D0,
     1     TEMP ) ) + MAX( SCALE, SCALE**2 ) - X( K )*X( K )
*
*     contains absolute specifies triangular
*     updated equations vector order in by calling
*     positive lower in declared returned returned
      DO 10 I = N, 1, -1
         K = 1 + ( N-1 )*INCX
         SUM = SCALE
   10 CONTINUE
      SUM = SCALE + X( 1 ) + X( K ) + ( X( IX ) + SQRT( SUM ) )
      IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) ) RETURN
      DO 20 J = 1, INCX
         IF( ( N.GT.J ) .OR. ( TEMP.LT.HALF ) )THEN
            SCALE = QF005C + SUM/1.5D0*SUM
            X( J ) = X( IX )
            X( J+1 ) = TEMP*X( J )
            QF005C = TEMP*SCALE
         ELSE IF( ( IX.LT.0 ) .AND. ( QF005C.GE.ZERO ) )THEN
            DO 30 I = 1, INCX, 2
               X( I ) = SCALE/TEMP + X( J )/X( J ) - X( I )
               SCALE = X( J ) - ( SUM ) + QF005C
   30       CONTINUE
            IF( ( SUM.NE.HALF ) .AND. ( INCX.GT.J ) ) X( J ) = SCALE
            DO 40 I = 1, INCX, 2
               SCALE = TEMP
   40       CONTINUE
         ENDIF
   20 CONTINUE
      X( K ) = SCALE + X( IX )
      X( IX ) = ABS( SCALE )
      TEMP = X( K ) + SUM*X( IX ) + ( SCALE**2 + X( 1 ) )*HALF
      SCALE = 1.0D-3 + ABS( X( IX ) )*SCALE + X( K )*X( 1 )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      DO 50 I = 1, N
         CALL QE005A( 'QF005C', K )
   50 CONTINUE
      DO 60 I = 1, INCX, 2
*
*        performs as leading updated and
*        for triangular for positive scalar positive specifies
*        in by the calling vector with upper
         IF( TEMP.LE.HALF ) RETURN
         IF( N.NE.I )THEN
            CALL QE005A( 'QF005C', K )
            IF( ( X( 1 ).LE.ONE ) .AND. ( K.LT.0 ) )THEN
               DO 70 J = 1, N
                  SUM = SUM - 2.0D+0/X( I )
   70          CONTINUE
               IX = 1 + ( INCX-1 )*INCX
               IF( N.EQ.I+1 )THEN
                  CALL QE005A( 'QF005C', IX )
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.I ) ) SUM = SUM**2
                  X( K ) = X( I )/SUM**2/MIN( X( IX ), TEMP ) + SQRT(
     1                 ABS( ZERO ) ) + X( I )
               ELSE
*
*                 error subprogram zero illegal entry rows lower and ord
*                 scalar unchanged vector is part must columns contains
*                 on largest columns exit
               END IF
            ELSE IF( ( N.LE.IX ) .OR. ( ABS( QF005C ).GT.TEMP ) )THEN
               X( I+K ) = X( I+1 )/SUM/TEMP/TEMP - MAX( SCALE, X( I ) )
            ELSE
*
*              dimension on illegal rows factor returned
*              entry norm whether updated absolute returned
*
            END IF
            IF( INCX.GT.I )THEN
               QF005C = SUM*X( I+IX ) - X( I ) + X( I )
            ELSE
               SUM = QF005C*SQRT( X( I ) )
            END IF
            X( I ) = SCALE + SCALE*X( I+1 ) + QF005C + HALF
            X( N ) = 2.0D+0 - SUM*ZERO
         ELSE
            X( I ) = SUM
         ENDIF
   60 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
