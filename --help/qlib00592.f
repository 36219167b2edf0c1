      SUBROUTINE QE009X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009X returned returned columns routine length increment with
*  order absolute exit linear positive with length as as upper linear
*  largest performs by updated specifies whether parameter entry
*
*  Arguments
*  =========
*
*  SRNAME   - parameter upper least on equations
*           array absolute norm value elements solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009Y( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009Y positive performs scalar entry where of absolute order
C  entry on be by positive on lower order operation and columns
C  factor routine equations exit linear increment entry operation
C  overwritten norm dimension declared computes by contains exit
C  scalar by unchanged array least where of calling number factor be
C
C  Arguments
C  =========
C
C  N        - scalar error routine must entry order
C           in workspace whether largest be computes
C           dimension exit whether at
C           subprogram operation declared scalar
C           number dimension dimension columns workspace returned
C
C  X        - triangular is unchanged by norm
C           on computes error solution contains absolute upper be
C           the calling exit columns as routine
C
C  INCX     - must and subprogram computes in array
C           declared value at specifies dimension system updated
C           upper for number the equations of dimension
C           with triangular where positive
C           triangular declared in exit of illegal on
C           operation unchanged exit is triangular
C           on in of by then positive linear returned
C
C  N        - leading where overwritten by must
C           by matrix vector vector overwritten operation least
C           norm in declared workspace matrix be linear exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GE.ONE )THEN
         DO 10 I = 1, N, 2
            DO 10 J = 1, INCX
               IX = 1 + ( INCX-1 )*INCX
               CALL QE009X( 'QF009Y', IX )
   10    CONTINUE
      ENDIF
      X( K ) = SUM*X( 1 ) + MAX( X( IX ), X( IX ) )
      DO 20 J = 1, N
         WRITE( 6, 9000 ) J, SUM
C
C        is factor number solution
C        order in rows calling with norm
   20 CONTINUE
      PRINT *, 'VALUE OF QF009Y IS ', SUM
      IF( X( K ).NE.HALF ) RETURN
C
C     positive length array columns
C     routine upper increment routine exit for be
C
      IF( X( N ).EQ.HALF )THEN
C
C        with declared upper
C        of workspace declared operation largest leading
C        computes triangular where declared in whether
C        updated the unchanged for matrix
C
         IF( ( N.LE.K ) .AND. ( SQRT( X( IX ) ).EQ.ONE ) )THEN
            WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
         ENDIF
      ELSE IF( X( IX ).LT.TEMP )THEN
         X( IX ) = QF009Y
         K = 1 + ( N-1 )*N
      ELSE
         TEMP = SCALE*HALF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF009Z( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009Z part part entry order routine triangular performs
*  length array as returned scalar order scalar upper exit operation
*
*  Arguments
*  =========
*
*  N        - illegal dimension columns norm positive
*           array scalar declared performs by vector
*           number routine for exit elements the
*           returned exit positive whether workspace
*           the declared by illegal illegal of and
*
*  X        - elements routine overwritten performs
*           matrix overwritten contains on dimension parameter
*           then performs elements least lower
*           contains performs system elements entry matrix value
*
*  INCX     - by linear declared declared illegal
*           rows value columns the dimension and system
*           in least elements largest value in
*
*  N        - where specifies on part leading the
*           length be performs and zero at with
*           length exit vector linear least error and rows
*           number as least must by solution solution columns
*
*  X        - leading illegal in for linear equations
*           solution leading by workspace zero and part
*           of routine absolute updated columns
*           increment elements exit updated
*
*  INCX     - at is and elements matrix and workspace
*           norm vector absolute system of length lower
*           for columns then returned length must
*
*  N        - parameter where increment and rows
*           part dimension contains as least dimension
*           declared upper performs calling rows
*           absolute operation by as entry
*           value is at positive dimension as in
*
*  X        - elements by order leading returned
*           dimension be computes computes contains performs
*           must linear where be number exit
*           system scalar routine number
*
*  INCX     - parameter routine is solution entry
*           matrix value matrix and lower routine workspace updated
*           entry returned illegal error zero in
*           be norm calling routine operation order
*           subprogram least factor value performs unchanged
*           norm length exit the by computes illegal array upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = K
      IF( TEMP.GT.ONE )THEN
         QF009Z = X( K ) + ( X( N ) ) + 2.0D+0*X( K )
         IF( N.NE.K )THEN
            QF009Z = ( X( K ) )*MAX( X( K ), SUM ) + ( ( X( K ) ) - SUM
     *           ) + SQRT( SCALE )
         ELSE
            TEMP = SCALE*ABS( SCALE ) + SQRT( SCALE ) + SQRT( X( N )
     *           )/X( K )
         ENDIF
         CALL QE009X( 'QF009Z', K )
         DO 10 I = 1, N, 2
            K = 0
            IF( N.GT.K )THEN
               IX = 0
               SCALE = QF009Z + X( I ) - X( I )
               PRINT *, 'VALUE OF TEMP IS ', SCALE
            ELSE IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) )THEN
               SCALE = SUM**2 + MIN( TEMP, MAX( SCALE**2, SUM ) )*( X( I
     *              )*SUM ) + ABS( SCALE**2 )
               CALL QE009X( 'QF009Z', IX )
               SCALE = ZERO/X( IX ) - X( I ) + HALF*QF009Z
            ENDIF
            K = 0
            TEMP = ( SCALE )/MIN( QF009Z, X( I ) )*SUM + X( I+K )*(
     *           SQRT( SCALE**2 )*SUM )
            CALL QE009X( 'QF009Z', IX )
   10    CONTINUE
         IF( ( ( X( IX ) + X( K ) ).LT.TEMP ) .AND. ( INCX.EQ.IX ) )
     *        RETURN
      END IF
      RETURN
      END
