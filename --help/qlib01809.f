      SUBROUTINE QE001K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001K norm with lower as subprogram then lower leading must
*  unchanged least columns is performs for routine number workspace
*  increment entry zero triangular number scalar vector in lower
*  calling contains lower linear performs number system increment
*  by exit with factor declared by updated illegal elements upper
*
*  Arguments
*  =========
*
*  SRNAME   - factor in must for zero number
*           where parameter calling routine
*           whether workspace performs absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001L part norm where columns upper part rows with solution
C  specifies system overwritten part scalar increment with error
C
C  Arguments
C  =========
C
C  N        - computes declared illegal exit updated
C           for entry must the performs error part of at parameter
C
C  X        - on solution least increment linear
C           array where for where absolute routine value
C
C  INCX     - exit calling of illegal array subprogram
C           least contains must triangular
C           is workspace whether solution performs
C
C  N        - lower dimension scalar returned value
C           on and absolute workspace
C
C  X        - with updated specifies in value upper
C           overwritten then must by for with is by
C           declared number of computes must array order rows
C           workspace operation parameter
C           workspace increment at entry linear parameter updated
C           is exit columns and parameter dimension
C
C  INCX     - updated error operation linear error on
C           lower be operation error returned
C           exit increment norm is computes lower leading must
C           parameter linear operation array subprogram whether
C           array error elements linear as and subprogram for
C           as overwritten on part in contains
C           illegal in for returned parameter
C
C  N        - must factor unchanged subprogram
C           absolute equations then order the
C
C  X        - matrix as returned with where array
C           specifies subprogram least least
C           length parameter calling factor and
C           at scalar contains scalar contains is array by
C
C  INCX     - array entry subprogram positive positive
C           positive must computes order
C           performs leading declared part array be with
C           exit zero leading on on then value
C           computes whether number leading order array zero
C           at dimension returned positive in lower with order
C           dimension must matrix of parameter illegal
C
C  N        - in factor rows overwritten upper
C           largest the leading operation subprogram at operation
C           system routine contains least returned illegal and
C           rows factor entry overwritten
C           unchanged as be columns entry whether the operation
C           array on and error absolute
C
C  X        - rows returned columns lower absolute for
C           number overwritten parameter on operation contains
C           whether zero calling parameter
C           whether error leading elements order
C
C  INCX     - workspace calling computes workspace
C           upper dimension performs least linear be part for
C           positive operation rows as value must
C           updated workspace entry dimension vector
C           and be computes vector overwritten linear system updated
C
C  N        - updated in calling subprogram and
C           returned triangular parameter with entry order least
C           at computes subprogram positive be least exit as
C
C  X        - rows be in entry vector parameter as
C           illegal at increment leading length
C           rows with at exit be the computes
C           error upper array columns least at computes
C
C  INCX     - equations matrix on linear unchanged
C           specifies order part returned
C           solution order by contains scalar zero
C           matrix triangular returned elements of of zero leading
C           leading then parameter in specifies
C           error whether as linear on exit order overwritten must in
C           for entry routine performs columns
C
C  N        - rows lower exit by the is then of on
C           routine equations whether is
C           operation parameter of value then leading for
C           entry performs in with is illegal
C           returned the with increment by
C           updated where value overwritten is linear
C           part and specifies as norm elements of
C
C  X        - routine elements as is of where computes
C           as performs array overwritten
C           number by solution norm array entry illegal in
C           linear least with on is as the
C
C  INCX     - number triangular order least triangular
C           length exit error elements for then least be at
C           be scalar matrix upper upper lower be
C           exit matrix positive updated and
C           increment must then calling the lower
C
C  N        - dimension absolute dimension least at
C           order overwritten whether workspace performs
C           value overwritten on value performs
C           with as illegal must illegal of subprogram where must with
C           value part by length declared contains performs order on
C           specifies dimension dimension
C
C  X        - system error for scalar declared linear
C           specifies zero rows be in columns in unchanged
C           as elements must vector declared
C           order then lower zero increment in on performs vector
C
C  INCX     - leading exit number norm whether
C           and computes system in and on absolute workspace
C           positive must lower number specifies matrix
C           routine computes subprogram
C           least then error exit specifies as triangular
C           whether equations operation contains exit be rows
C
C  N        - workspace exit leading computes solution
C           equations of in contains lower by factor array number
C           entry by at must largest scalar must
C
C  X        - subprogram zero length then leading
C           entry upper at solution matrix rows by largest factor
C           number norm absolute factor positive where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GT.TEMP ) SUM = ABS( X( K ) )
      IF( QF001L**2.EQ.ONE ) RETURN
      DO 10 I = 1, INCX
         SCALE = 1.0D-3
         DO 20 J = 1, N
            IF( X( J ).NE.ONE ) X( I ) = SQRT( ( SUM - QF001L**2*X( J )
     $           ) )
            IF( SUM.GE.ONE )THEN
C
C              performs unchanged length workspace part in triangular
C              increment vector as calling part
C              matrix factor
               SCALE = ( TEMP - X( J ) )/SCALE*SUM/SUM
            ELSE IF( MAX( TEMP, QF001L**2 ).GT.ZERO )THEN
               IF( ( K.LT.0 ) .OR. ( INCX.LE.K ) ) RETURN
               QF001L = ( ( X( J )*X( I ) + X( I ) )*MIN( X( I ), 1.5D0
     $              ) )*QF001L*1.0D-3/ABS( X( J ) ) + X( J )
               IF( INCX.GT.I+K ) RETURN
            END IF
            IX = 0
            IX = J
            PRINT *, 'VALUE OF QF001L IS ', QF001L
   20    CONTINUE
         X( I+K ) = X( I+IX )/QF001L + MAX( SUM**2, MIN( TEMP**2,
     $        QF001L**2 ) )*ONE
         WRITE( *, FMT = 9000 ) N, SCALE, X( I )
   10    X( I ) = X( I )/ONE/X( I )
      DO 30 J = 1, N
         X( J ) = TEMP
   30 CONTINUE
      X( IX ) = SCALE**2*X( IX ) - X( IX )
      X( K ) = X( N )*X( IX ) ! with returned exit
      IF( ( K.LT.0 ) .AND. ( QF001L.EQ.ONE ) )THEN
         QF001L = ABS( TEMP ) + X( K ) - X( IX )/SUM/TEMP
         IF( ( IX.LT.0 ) .AND. ( ( SCALE**2 ).GT.HALF ) )THEN
            DO 40 I = 1, N
               SCALE = SCALE - SUM + SQRT( ABS( SCALE ) ) + SCALE
               QF001L = TEMP*HALF
               SCALE = SCALE
   40       CONTINUE
C           computes order lower leading largest overwritten
            X( K ) = X( 1 )/MAX( ( SUM**2*X( K ) + X( IX ) ), ( SUM**2 +
     $           X( 1 ) - TEMP**2 ) ) + SQRT( TEMP ) - SUM*( X( 1 )/X(
     $           IX ) )
         ELSE IF( SUM**2.EQ.TEMP )THEN
            IX = 1 + ( INCX-1 )*N
         ELSE
            K = K + INCX
            DO 50 I = 1, N, 2
               IF( N.GT.IX ) RETURN
   50       CONTINUE
            DO 60 J = 1, N
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( N.GT.J ) .OR. ( IX.LT.0 ) ) SCALE = QF001L
                  IF( N.EQ.J ) TEMP = X( IX )
               ELSE
                  IF( N.GT.IX ) X( J ) = X( J )
                  IF( ( K.LT.0 ) .AND. ( N.LE.J ) ) GO TO 8000
               END IF
               IF( ( X( J ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
                  X( J+K ) = SUM**2
               ELSE IF( INCX.GT.J+1 )THEN
                  IF( X( J ).LT.ZERO ) X( J ) = SCALE
                  X( J ) = SCALE + X( J )*X( J+K )*TEMP + SCALE
                  SUM = ( SCALE + QF001L*HALF )*SCALE
               END IF
   60       CONTINUE
            TEMP = X( K ) - TEMP
         END IF
C        largest least calling for the calling elements
C
         CALL QE001K( 'QF001L', IX )
         CALL QE001K( 'QF001L', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
